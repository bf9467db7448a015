#pragma once

#include "controls/sliders/SetpointRules.h"
#include "controls/sliders/Slider.h"

namespace lumo {

/// The temperature set-point of a room. Its range, and where it writes, follow the controller's operating mode.
class mySliderAC : public Slider {
public:
    mySliderAC() : Slider(FirstWrite::atTick) {}

private:
    std::unique_ptr<SliderFace> setUp() override;
    void merge(const ValueEvent& report) override;
    void takeStatus() override { value = rules_.setpoint(objStatus); }
    QString write() override;

    SetpointRules rules_;
};

} // namespace lumo
