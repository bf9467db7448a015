#pragma once

#include "controls/joysticks/Joystick.h"

namespace lumo {

/// The pan and tilt joystick. Its deflection is measured from where it was pressed, and may pass 1.
class myJoystickMove : public Joystick {
public:
    myJoystickMove();

private:
    QPointF deflection(QPointF pressedAt, QPointF finger) const override;
    QString speeds(QPointF deflection) const override;
    const char* directionKey(QPointF deflection) const override;
};

} // namespace lumo
