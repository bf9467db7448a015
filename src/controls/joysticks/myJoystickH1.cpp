/*
 * Turns the horizontal place of the finger into a zoom speed or a zoom request; the vertical place
 * is ignored.
 */
#include "controls/joysticks/myJoystickH1.h"

#include "shell/services/Globals.h"
#include "shell/services/codeCouleur.h"

namespace lumo {

myJoystickH1::myJoystickH1() : Joystick(0, {{Pictogram::ZoomOut, {-1, 0}}, {Pictogram::ZoomIn, {1, 0}}})
{
    codeCouleur.setColorJoystickH1(*this);
}

QPointF myJoystickH1::deflection(QPointF, QPointF finger) const
{
    // With a travel of 80, a finger at 40 gives 0.5 and one at 120 gives 1.
    return {Globals.test_min_max(finger.x() / travel, -1, 1), 0};
}

QString myJoystickH1::speeds(QPointF deflection) const
{
    return speed(deflection.x());
}

const char* myJoystickH1::directionKey(QPointF deflection) const
{
    return deflection.x() >= 0 ? "URL_zoom_Up" : "URL_zoom_Down";
}

} // namespace lumo
