/*
 * Shows a thermostat's set-point with its unit, and a pictogram of its mode above them. The unit
 * is fixed in setUp, while each event passes through mergeStatus into objStatus, from which
 * drawStatus rewrites the number and the pictogram.
 */
#include "pages/tiles/myFunctionHeating.h"

#include "connections/myConnections.h"
#include "controls/HvacPictogram.h"
#include "shell/services/Globals.h"

namespace lumo {
namespace {

constexpr QRectF plate(163, 12, 90, 61);

} // namespace

myFunctionHeating::myFunctionHeating()
    : mcFondStatus(addPart<Shape>("mcFondStatus", roundedRect(plate, Look::fieldRadius))),
      mcSymbol(addPart<mySymbol>("mcSymbol", 24)), mcValeur(addPart("mcValeur")),
      setpoint_(mcValeur.addPart<Text>("texte", QRectF(plate.left() + 4, 43, 55, 26),
                                       TextStyle{.size = 21, .weight = Weight::semiBold, .align = Align::right})),
      unit_(mcValeur.addPart<Text>("unit", QRectF(plate.left() + 62, 45.5, 26, 26), TextStyle{.size = Look::smallText}))
{
    mcSymbol.setPosition(plate.center().x(), 29);
    centreName(nameLeft, plate.left() - 6);
}

void myFunctionHeating::setUp()
{
    unit_.setText(param_int.has("unit") ? param_int.label("unit") : QStringLiteral("°C"));
}

void myFunctionHeating::mergeStatus(const ValueEvent& event)
{
    myConnections.setStatusAC(event, param_int, *this);
}

void myFunctionHeating::drawStatus()
{
    // Dashes stand in until a numeric set-point is known.
    setpoint_.setText(isNumber(objStatus.Setpoint) ? Globals.setValeurAff(objStatus.Setpoint, 1) : "--.-");
    mcSymbol.show(hvacPictogram(objStatus.HVACMode));
}

} // namespace lumo
