#include "controls/joysticks/myJoystickMove.h"

#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

/// The way gone, as a share of what the press had left of the travel; of the whole travel when it had left nothing.
double shareOfTheRest(double from, double to)
{
    const double rest = Joystick::travel - from;
    return (to - from) / (rest > 0 ? rest : Joystick::travel);
}

} // namespace

myJoystickMove::myJoystickMove()
    : Joystick(travel, {{Pictogram::ArrowUp, {0, -1}},
                        {Pictogram::ArrowDown, {0, 1}},
                        {Pictogram::ArrowLeft, {-1, 0}},
                        {Pictogram::ArrowRight, {1, 0}}})
{
    codeCouleur.setColorJoystickMove(*this);
}

QPointF myJoystickMove::deflection(QPointF pressedAt, QPointF finger) const
{
    return {shareOfTheRest(pressedAt.x(), finger.x()), -shareOfTheRest(pressedAt.y(), finger.y())};
}

QString myJoystickMove::speeds(QPointF deflection) const
{
    return speed(deflection.x()) + ',' + speed(deflection.y());
}

const char* myJoystickMove::directionKey(QPointF deflection) const
{
    if (std::abs(deflection.x()) >= std::abs(deflection.y()))
        return deflection.x() >= 0 ? "URL_move_Right" : "URL_move_Left";
    return deflection.y() >= 0 ? "URL_move_Up" : "URL_move_Down";
}

} // namespace lumo
