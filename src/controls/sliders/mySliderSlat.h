#pragma once

#include "controls/sliders/MotorSlider.h"
#include "controls/sliders/faces/SlatFace.h"

namespace lumo {

/// The angle of a blind's slats.
class mySliderSlat : public MotorSlider {
public:
    mySliderSlat() : MotorSlider(&ControlStatus::Slat, "mcStatus") { objStatus.Slat = 0; }

private:
    std::unique_ptr<SliderFace> setUp() override { return std::make_unique<SlatFace>(*this, param); }
};

} // namespace lumo
