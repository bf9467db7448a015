#pragma once

#include "controls/PanelControl.h"
#include "platform/Clock.h"
#include "platform/Signal.h"
#include "shell/services/Pictogram.h"

namespace lumo {

/// Steers a camera while its knob is held: twice a second it sends the deflection, as a speed to an Axis camera and
/// as the request of a direction to any other. A deflection of 1 is the full travel to the right or upwards.
class Joystick : public PanelControl {
public:
    /// How far the knob goes from the centre.
    static constexpr double travel = 80;

    void setParam(const ControlParams& params, const QString& nodeID) override;
    /// A camera that is being steered is stopped.
    void deleteListener() override;

protected:
    /// A sign on the background that tells what a direction does.
    struct Mark {
        Pictogram pictogram;
        QPointF direction;
    };

    /// With a `verticalTravel` of 0 the knob stays on a line.
    Joystick(double verticalTravel, std::initializer_list<Mark> marks);

    virtual QPointF deflection(QPointF pressedAt, QPointF finger) const = 0;
    /// What completes the address of an Axis camera.
    virtual QString speeds(QPointF deflection) const = 0;
    /// The parameter that holds the request of this direction.
    virtual const char* directionKey(QPointF deflection) const = 0;

    QString speed(double deflection) const;

private:
    void press();
    void follow();
    void release();
    void send(QPointF deflection);

    ControlParams param;
    double verticalTravel_;
    Node& mcCurseur;
    QPointF pressedAt_;
    std::optional<QPointF> lastSent_;
    Timer sendTimer_;
    Subscription moved_;
    Subscription released_;
};

} // namespace lumo
