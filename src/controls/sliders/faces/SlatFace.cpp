#include "controls/sliders/faces/SlatFace.h"

#include "controls/sliders/faces/VerticalFace.h"
#include "shell/services/codeCouleur.h"

#include <QPen>

namespace lumo {
namespace {

constexpr QPointF pivot(-28, -38);
constexpr double slideX = 58;
constexpr double slatLength = 44;
constexpr double slatScale = 1.7;
constexpr QRectF numberBox(-80, 44, 86, 44);

/// The two ends of the slat sweep along these marks.
QPainterPath dialMarks(SlatType type)
{
    constexpr int divisions = 4;
    QPainterPath marks;
    for (int mark = 0; mark <= divisions; ++mark) {
        const QTransform turn = QTransform().rotate(slatAngle(type, 100.0 * mark / divisions));
        for (const double end : {-1, 1})
            marks.addPath(circle(turn.map(QPointF(0, end * 45)), 1.6));
    }
    return marks;
}

} // namespace

SlatFace::SlatFace(Node& slider, const ControlParams& param)
    : SliderFace(slider, fallingTrack, "Slat", "%"), type_(slatTypeOf(param.text("slatType")))
{
    Card(slider, uprightCard);
    addDial();
    mcTxt =
        &slider.addPart("mcValeur").addPart<Text>("mcTxt", numberBox, TextStyle{.size = 30, .align = Align::centre});
    mcUnite = &slider.addPart<Text>("mcUnite", QRectF(0, numberBox.top() + 4, 20, numberBox.height()),
                                    TextStyle{.size = Look::headingText}, unit);
    addSlide();
    mcCurseur = &slider.addPart<mySliderCurseur_V2>("mcCurseur", param.number("cursor_symbol"));
    mcCurseur->setX(slideX);
}

void SlatFace::addDial()
{
    Node& mcStatusFond = slider.addPart("mcStatusFond");
    mcStatusFond.setPosition(pivot);
    Card(mcStatusFond, centredRect(108, 130), {.radius = Look::fieldRadius});
    mcDial = &mcStatusFond.addPart<Shape>("mcDial", dialMarks(type_));

    mcStatus = &slider.addPart("mcStatus");
    mcStatus->setPosition(pivot);
    const bool sinus = type_ == SlatType::Sinus;
    Node& slat = mcStatus->addPart(sinus ? "elem_SlatSinus" : "elem_SlatStandard");
    slat.setScale(slatScale);
    const QPainterPath profile = slatProfile(type_, slatLength);
    QPainterPath metal = QPainterPathStroker(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap)).createStroke(profile);
    // The rolled edges, and the axle.
    for (const double end : {0, 1})
        metal.addPath(circle(profile.pointAtPercent(end), 2.4));
    slat.add<Shape>(metal);
    slat.add<Shape>(circle({}, 4));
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
    mcTxt->setText(reading.number);
    mcUnite->setX(numberBox.center().x() + mcTxt->textWidth() / 2 + 4);
}

void SlatFace::setColor(State state)
{
    codeCouleur.setColorSliderSlat(slider, state);
    codeCouleur.setElemColor(mcDial, codeCouleur.gris_4);
    codeCouleur.setElemColor(mcKeys, state == State::inactif ? codeCouleur.gris_5 : codeCouleur.c_base);
}

} // namespace lumo
