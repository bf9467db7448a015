#include "controls/sliders/faces/VerticalFace.h"

#include "shell/services/Txt.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr double keyHeight = 50;
constexpr double pictogramSize = 28;
constexpr double pictogramGap = 6;
constexpr double textMargin = 4;
constexpr double unitGap = 3;

} // namespace

double keyPlace(double trackEnd)
{
    return std::copysign(uprightCard.bottom() - keyHeight / 2, trackEnd);
}

void addKeyZones(Node& slider, const SliderTrack& track)
{
    const QRectF zone = centredRect(uprightCard.width(), keyHeight);
    slider.addPart<Zone>("mcZnUp", zone).setY(keyPlace(track.maximumEnd));
    slider.addPart<Zone>("mcZnDown", zone).setY(keyPlace(track.minimumEnd));
}

VerticalFace::Key::Key(Node& slider, const std::string& name, double trackEnd, double pictogram)
    : mcSymbol(slider.addPart<mySymbol>("mcSymbol" + name, pictogramSize)),
      mcTxt(slider.addPart<Text>("mcTxt" + name, centredRect(uprightCard.width() - 2 * pictogramSize, 24),
                                 TextStyle{.size = Look::bodyText, .align = Align::centre}))
{
    mcSymbol.show(pictogram);
    mcSymbol.setY(keyPlace(trackEnd));
    mcTxt.setY(keyPlace(trackEnd));
}

/// Either of pictogram and caption lies in the middle; the two together stand side by side.
void VerticalFace::Key::setCaption(const QString& caption) const
{
    mcTxt.setText(caption);
    const bool both = !caption.isEmpty() && mcSymbol.pictogram() != Pictogram::Empty;
    mcSymbol.setX(both ? -(mcTxt.textWidth() + pictogramGap) / 2 : 0);
    mcTxt.setX(both ? (pictogramSize + pictogramGap) / 2 : 0);
}

VerticalFace::VerticalFace(Node& slider, const ControlParams& param, const QString& unit, const Layout& layout)
    : SliderFace(slider, layout.track, param.label("cursor_txt"), unit), card(slider, uprightCard),
      mcBackdrop(slider.addPart("mcBackdrop")), mcStatusFond(slider.addPart("mcStatusFond")),
      mcStatusDisplay(slider.addPart("mcStatusDisplay")),
      up_(slider, "Up", track.maximumEnd, param.number(layout.swapKeys ? "display_down_symbol" : "display_up_symbol")),
      down_(slider, "Down", track.minimumEnd,
            param.number(layout.swapKeys ? "display_up_symbol" : "display_down_symbol")),
      valueBox_(layout.valueBox.adjusted(textMargin, 0, -textMargin, 0)),
      mcStatusValeur(slider.addPart("mcStatusValeur")),
      valueCard_(mcStatusValeur, layout.valueBox, {.radius = Look::fieldRadius}),
      mcValeur(mcStatusValeur.addPart<Text>("mcValeur", valueBox_,
                                            TextStyle{.size = Look::bodyText, .align = Align::centre})),
      mcUnit(mcStatusValeur.addPart<Text>("mcUnit",
                                          QRectF(0, valueBox_.top() + 1, valueBox_.width() / 2, valueBox_.height()),
                                          TextStyle{.size = Look::smallText - 1}, unit))
{
    if (!unit.isEmpty())
        mcValeur.setBox(valueBox_.adjusted(0, 0, -mcUnit.textWidth() - unitGap, 0));
    addKeyZones(slider, track);
    mcCurseur = &slider.addPart<mySliderCurseur>("mcCurseur", layout.cursorWidth);
    mcCurseur->setX(layout.cursorX);
}

void VerticalFace::show(const Reading& reading)
{
    mcStatusDisplay.setY(reading.place);
    mcStatusDisplay.setVisible(isNumber(reading.value));
    mcStatusValeur.setY(reading.place);
    mcValeur.setText(reading.number);
    mcUnit.setX(mcValeur.box().center().x() + mcValeur.textWidth() / 2 + unitGap);
}

void VerticalFace::setColor(State state)
{
    codeCouleur.setColorSliderBase(slider, state);
}

void VerticalFace::translate(const ControlParams& param)
{
    up_.setCaption(Txt.testText(param.label("display_up_text")));
    down_.setCaption(Txt.testText(param.label("display_down_text")));
    mcCurseur->setCaption(Txt.testText(title));
}

} // namespace lumo
