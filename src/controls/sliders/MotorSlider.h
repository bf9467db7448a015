#pragma once

#include "controls/sliders/Slider.h"
#include "shell/services/Pulse.h"

namespace lumo {

/// A slider of a blind, in per cent. A motor is not sent after a moving finger, so it writes at the release only, and
/// its picture pulses while the blind travels.
class MotorSlider : public Slider {
public:
    void deleteListener() override;

protected:
    /// `field` is what the slider moves, and `picture` names the part that pulses.
    MotorSlider(double ControlStatus::*field, const char* picture);

    void setAff() override;

private:
    SliderRange drawnRange() const override { return percentRange; }
    void merge(const ValueEvent& report) override;
    void takeStatus() override { value = objStatus.*field_; }
    void holdOffEnds() override;

    double ControlStatus::*field_;
    Pulse pulse_;
};

} // namespace lumo
