#pragma once

#include "controls/colour/BrightnessSlider.h"
#include "controls/colour/ColourStep.h"
#include "controls/sliders/faces/HorizontalFace.h"

namespace lumo {

/// The horizontal brightness slider. Its cursor keeps to the part of the track that lies within its range.
class mySlider_H_RGB : public BrightnessSlider {
private:
    std::unique_ptr<SliderFace> setUp() override
    {
        wiring = {param.text("cmd_RGB_Type"), channelTypes(param)};
        return std::make_unique<HorizontalFace>(*this, param);
    }

    double reachable(double share) const override
    {
        return SliderRange{percentRange.shareOf(range.min), percentRange.shareOf(range.max)}.held(share);
    }
};

} // namespace lumo
