/*
 * Drives a blind towards a goal in timed steps. Movements go through head(), which sets both goals
 * and starts the timer; advance() then closes in until both are reached.
 */
#include "box/house/BlindMotor.h"

#include <algorithm>

namespace lumo::box {
namespace {

constexpr double positionStep = 100.0 * BlindMotor::stepMs / BlindMotor::travelMs;
constexpr double slatStep = 50;
constexpr double slatNudge = 20;

} // namespace

BlindMotor::BlindMotor(double position, double slat, std::function<void(const BlindMotor&)> report)
    : position_(position), slat_(slat), report_(std::move(report))
{
}

void BlindMotor::stop()
{
    // The goals must follow, because moveTo() and turnTo() keep the other goal and would resume
    // the abandoned movement.
    positionGoal_ = position_;
    slatGoal_ = slat_;
    timer_.stop();
    report_(*this);
}

void BlindMotor::step(bool down)
{
    if (moving())
        stop();
    else
        turnTo(slat_ + (down ? slatNudge : -slatNudge));
}

void BlindMotor::head(double position, double slat)
{
    positionGoal_ = std::clamp(position, 0.0, 100.0);
    slatGoal_ = std::clamp(slat, 0.0, 100.0);
    timer_.start();
    report_(*this);
}

void BlindMotor::advance()
{
    // Clamping lands exactly on the goal, so the comparison below can be exact: 98 goes to 100,
    // not 103.
    position_ = std::clamp(positionGoal_, position_ - positionStep, position_ + positionStep);
    slat_ = std::clamp(slatGoal_, slat_ - slatStep, slat_ + slatStep);
    if (position_ == positionGoal_ && slat_ == slatGoal_)
        timer_.stop();
    report_(*this);
}

} // namespace lumo::box
