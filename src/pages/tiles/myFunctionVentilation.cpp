/*
 * Shows one word on a plate, taken from the fan's mode or, on a "security" page, from an on/off
 * value. mergeStatus and drawStatus both branch on the page type and must agree, since each branch
 * draws the field that its own reader is there to fill.
 */
#include "pages/tiles/myFunctionVentilation.h"

#include "connections/myConnections.h"
#include "pages/tiles/StatusTexts.h"

namespace lumo {
namespace {

constexpr QRectF plate(185, 12, 68, 61);

} // namespace

myFunctionVentilation::myFunctionVentilation()
    : mcFondStatus(addPart<Shape>("mcFondStatus", roundedRect(plate, Look::fieldRadius))),
      value_(addLabel(*this, "mcValeur", plate.adjusted(4, 0, -4, 0),
                      {.size = 21, .weight = Weight::semiBold, .align = Align::centre}))
{
    centreName(nameLeft, plate.left() - 6);
}

void myFunctionVentilation::mergeStatus(const ValueEvent& event)
{
    if (type == "security")
        myConnections.setStatusBasic(event, param_int, *this);
    else
        myConnections.setStatusVentil(event, param_int, *this);
}

void myFunctionVentilation::drawStatus()
{
    value_.setText(type == "security" ? StatusTexts::onOff(objStatus.value_1()) : objStatus.VentilMode);
}

} // namespace lumo
