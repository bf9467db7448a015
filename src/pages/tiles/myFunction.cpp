/*
 * Holds what the function tiles have in common. setParam takes over the record, draws the tile and
 * registers it as a listener; from then on setStatus merges each report into objStatus and
 * redraws. Variants step in through setUp, mergeStatus and drawStatus, while setAff adds the
 * dimming of a blocked tile for all of them.
 */
#include "pages/tiles/myFunction.h"

#include "connections/myConnections.h"
#include "shell/services/Globals.h"

namespace lumo {
namespace {

constexpr TextStyle nameStyle{.size = Look::bodyText, .letterSpacing = 1.3};

} // namespace

myFunction::myFunction(QSizeF size)
    : PageTile(QRectF({}, size)), mcZn2(addPart<Zone>("mcZn2", QRectF(0, 0, keyWidth, size.height()))),
      face_(touchArea().adjusted(margin, margin, -margin, -margin)), card_(*this, face_),
      name_(addLabel(*this, "mcTxt", {nameLeft, 14, size.width() - keyWidth - nameLeft - 8, 30}, nameStyle))
{
    mcZn2.setX(size.width() - keyWidth);
    // Shortened by the corner radius at both ends, so that the hairline stays on the straight part
    // of the card's top edge.
    addPart<Shape>("mcOmbre", QRectF(face_.left() + Look::cardRadius, face_.top() + Look::hairline,
                                     face_.width() - 2 * Look::cardRadius, Look::hairline));
}

void myFunction::setParam(const QString& pageType, const PageRecord& record)
{
    type = pageType;
    param = record.param;
    param_int = record.param_int;
    identify(record);
    name_.setText(nom);
    setColor(State::unselect);
    setUp();
    setAff();
    // Comes last, so that the tile is fully set up before any report reaches it.
    myConnections.setListener(param_int.text("int_ID"), *this, param_int);
}

void myFunction::setColor(State state)
{
    codeCouleur.setColorFunction(*this, state, type, traits());
    select = state == State::select;
}

void myFunction::setStatus(const KNXEvent& event)
{
    mergeStatus(event.data);
    setAff();
}

void myFunction::setAff()
{
    setOpacity(objStatus.inactif ? blockedOpacity : 1);
    drawStatus();
}

void myFunction::deleteListener()
{
    myConnections.clearListener(*this);
}

void myFunction::centreName(double left, double right)
{
    TextStyle style = nameStyle;
    style.lines = 2;
    name_.setStyle(style);
    name_.setBox({left, face_.top() + 2, right - left, face_.height() - 4});
}

Shape& myFunction::addDivider()
{
    constexpr double inset = 12;
    return addPart<Shape>("mcOmbre2", QRectF(keyZone().left(), face_.top() + inset, 1, face_.height() - 2 * inset));
}

QPointF myFunction::keyCentre() const
{
    // Measured to the edge of the card, not of the touch area: on a standard tile x is (203 + 261)
    // / 2 = 232.
    return {(keyZone().left() + face_.right()) / 2, face_.center().y()};
}

bool myFunction::canWrite() const
{
    return param.has("adr_KNX") && !Globals.modeRecScene;
}

} // namespace lumo
