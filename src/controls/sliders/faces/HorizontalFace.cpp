#include "controls/sliders/faces/HorizontalFace.h"

#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr double radius = 6;

/// The groove from the origin to the left, with round ends.
QPainterPath groove(double length)
{
    return capsule({-length - radius, -radius, length + 2 * radius, 2 * radius});
}

} // namespace

HorizontalFace::HorizontalFace(Node& slider, const ControlParams& param)
    : SliderFace(slider, levelTrack, param.label("display_text"), param.label("unit")),
      card_(slider, centredRect(376, 64)),
      mcStatusFond(slider.addPart<Shape>("mcStatusFond", groove(2 * SliderTrack::reach))),
      mcStatusDisplay(slider.addPart<Shape>("mcStatusDisplay")),
      mcTxt(slider.addPart<Text>("mcTxt", QRectF(-182, -24, 70, 48),
                                 TextStyle{.size = 15, .weight = Weight::semiBold, .align = Align::centre, .lines = 2},
                                 title)),
      mcValeur(slider.addPart<Text>(
          "mcValeur", QRectF(112, -24, 70, 48),
          TextStyle{.size = Look::headingText, .weight = Weight::semiBold, .align = Align::centre})),
      mcCurseur(slider.addPart<mySlider_H_Curseur>("mcCurseur"))
{
    mcStatusFond.setX(SliderTrack::reach);
}

void HorizontalFace::show(const Reading& reading)
{
    mcStatusDisplay.setX(reading.place);
    mcStatusDisplay.setPath(groove(reading.place - track.minimumEnd));
    mcStatusDisplay.setVisible(isNumber(reading.value));
    mcValeur.setText(reading.number + unit);
}

void HorizontalFace::setColor(State state)
{
    codeCouleur.setColorSlider_H_1(slider, state);
}

} // namespace lumo
