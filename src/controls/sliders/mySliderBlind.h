#pragma once

#include "controls/sliders/MotorSlider.h"
#include "controls/sliders/faces/BlindFace.h"

namespace lumo {

/// The position of a blind or a roller shutter. The slats of its picture stand as the house reports them.
class mySliderBlind : public MotorSlider {
public:
    mySliderBlind() : MotorSlider(&ControlStatus::Position, "mcStatusDisplay") {}

private:
    std::unique_ptr<SliderFace> setUp() override
    {
        auto face = std::make_unique<BlindFace>(*this, param);
        picture_ = &face->picture();
        return face;
    }

    void setAff() override
    {
        MotorSlider::setAff();
        picture_->turnSlats(objStatus.Slat);
    }

    BlindPicture* picture_ = nullptr;
};

} // namespace lumo
