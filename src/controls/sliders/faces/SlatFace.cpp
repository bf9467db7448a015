#include "controls/sliders/faces/SlatFace.h"

#include "controls/sliders/faces/VerticalFace.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr QPointF pivot(-27, -24);
constexpr QRectF pictureBox = centredRect(104, 174);
constexpr double slideX = 58;
constexpr double slatLength = 33;
constexpr double slatPitch = 54;
constexpr double slatScale = 1.7;
constexpr QRectF numberBox(-79, 68, 86, 40);

/// The cross-section of a slat, with its rolled edges and its axle.
void addSlat(Node& holder, SlatType type)
{
    Node& slat = holder.addPart(type == SlatType::Sinus ? "elem_SlatSinus" : "elem_SlatStandard");
    slat.setScale(slatScale);
    const QPainterPath profile = slatProfile(type, slatLength);
    slat.add<Shape>(profile, Stroke{3});
    for (const double end : {0, 1})
        slat.add<Shape>(circle(profile.pointAtPercent(end), 2.3));
    slat.add<Shape>(circle({}, 3.2));
}

} // namespace

SlatFace::SlatFace(Node& slider, const ControlParams& param)
    : SliderFace(slider, fallingTrack, "Slat", "%"), type_(slatTypeOf(param.text("slatType")))
{
    Card(slider, uprightCard);
    addPicture();
    mcTxt =
        &slider.addPart("mcValeur").addPart<Text>("mcTxt", numberBox, TextStyle{.size = 26, .align = Align::centre});
    mcUnite = &slider.addPart<Text>("mcUnite", QRectF(0, numberBox.top() + 3, 20, numberBox.height()),
                                    TextStyle{.size = Look::headingText}, unit);
    addSlide();
    mcCurseur = &slider.addPart<mySliderCurseur_V2>("mcCurseur", param.number("cursor_symbol"));
    mcCurseur->setX(slideX);
}

void SlatFace::addPicture()
{
    Node& mcStatusFond = slider.addPart("mcStatusFond");
    mcStatusFond.setPosition(pivot);
    const Card box(mcStatusFond, pictureBox, {.radius = Look::fieldRadius});
    Shape& daylight = mcStatusFond.add<Shape>(roundedRect(pictureBox.adjusted(0.5, 0.5, -0.5, -0.5), box.style.radius));
    codeCouleur.setElemColor(daylight, codeCouleur.c_blanc, 0.75);

    Node& curtain = mcStatusFond.add();
    curtain.setMask(pictureBox.adjusted(0, 1, 0, -1));
    codeCouleur.setElemColor(curtain, codeCouleur.gris_4);
    curtain.add<Shape>(centredRect(1, pictureBox.height()));
    for (const double side : {-1, 1}) {
        neighbours_.push_back(&curtain.add());
        neighbours_.back()->setY(side * slatPitch);
        addSlat(*neighbours_.back(), type_);
    }

    mcStatus = &slider.addPart("mcStatus");
    mcStatus->setPosition(pivot);
    addSlat(*mcStatus, type_);
}

void SlatFace::addSlide()
{
    const double length = 2 * SliderTrack::reach;
    slider.addPart<Shape>("mcSlideFond", capsule(centredRect(16, length + 16))).setX(slideX);
    slider.addPart<Shape>("mcLigne", capsule(centredRect(2, length))).setX(slideX);
    mcKeys = &slider.addPart("mcKeys");
    mcKeys->add<mySymbol>(Pictogram::SlatsOpen, 28).setY(keyPlace(track.minimumEnd));
    mcKeys->add<mySymbol>(Pictogram::SlatsClosed, 28).setY(keyPlace(track.maximumEnd));
    addKeyZones(slider, track);
}

void SlatFace::show(const Reading& reading)
{
    mcStatus->setRotation(slatAngle(type_, reading.value));
    for (Node* neighbour : neighbours_)
        neighbour->setRotation(mcStatus->rotation());
    mcTxt->setText(reading.number);
    mcUnite->setX(numberBox.center().x() + mcTxt->textWidth() / 2 + 4);
}

void SlatFace::setColor(State state)
{
    codeCouleur.setColorSliderSlat(slider, state);
    codeCouleur.setElemColor(mcKeys, state == State::inactif ? codeCouleur.gris_5 : codeCouleur.c_base);
}

} // namespace lumo
