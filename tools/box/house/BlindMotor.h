#pragma once

#include "platform/Clock.h"

namespace lumo::box {

/// The drive of a blind. Position and slats are in percent, 100 being down and closed.
class BlindMotor {
public:
    static constexpr qint64 stepMs = 500;
    /// From top to bottom.
    static constexpr qint64 travelMs = 10'000;

    /// `report` is called when the motor starts, at every step and when it stops.
    BlindMotor(double position, double slat, std::function<void(const BlindMotor&)> report);

    void moveTo(double position) { head(position, slatGoal_); }
    void turnTo(double slat) { head(positionGoal_, slat); }
    void open() { head(0, 0); }
    void close() { head(100, 100); }
    void stop();
    /// A short press on the wall switch: stops a moving blind, and else turns the slats a little.
    void step(bool down);

    double position() const { return position_; }
    double slat() const { return slat_; }
    bool moving() const { return timer_.running(); }

private:
    void head(double position, double slat);
    void advance();

    double position_;
    double slat_;
    double positionGoal_ = position_;
    double slatGoal_ = slat_;
    std::function<void(const BlindMotor&)> report_;
    Timer timer_{stepMs, [this] { advance(); }};
};

} // namespace lumo::box
