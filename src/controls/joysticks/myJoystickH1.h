#pragma once

#include "controls/joysticks/Joystick.h"

namespace lumo {

/// The zoom joystick. Its deflection is the place of the knob on its line.
class myJoystickH1 : public Joystick {
public:
    myJoystickH1();

private:
    QPointF deflection(QPointF pressedAt, QPointF finger) const override;
    QString speeds(QPointF deflection) const override;
    const char* directionKey(QPointF deflection) const override;
};

} // namespace lumo
