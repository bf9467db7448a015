#pragma once

#include "controls/colour/BrightnessSlider.h"
#include "controls/sliders/faces/BarFace.h"

namespace lumo {

/// The vertical brightness slider. It always writes the three channels one by one.
class mySliderRGB : public BrightnessSlider {
private:
    std::unique_ptr<SliderFace> setUp() override
    {
        wiring = {"3x1", param.text("DPT_KNX"), param.text("RGB_Type") == u"RGBW"};
        return std::make_unique<BarFace>(*this, param, BarFace::plain);
    }
};

} // namespace lumo
