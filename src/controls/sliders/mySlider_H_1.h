#pragma once

#include "controls/sliders/Slider.h"
#include "controls/sliders/faces/HorizontalFace.h"

namespace lumo {

/// The horizontal value slider. If the house does not answer, it goes back to where the last gesture began.
class mySlider_H_1 : public Slider {
private:
    std::unique_ptr<SliderFace> setUp() override { return std::make_unique<HorizontalFace>(*this, param); }

    void merge(const ValueEvent& report) override
    {
        Slider::merge(report);
        status_old = objStatus.valeur;
    }

    void gestureBegins() override { status_old = value; }
    void takeStatus() override { value = status_old; }

    double status_old = NaN;
};

} // namespace lumo
