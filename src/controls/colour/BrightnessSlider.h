#pragma once

#include "controls/colour/Colour.h"
#include "controls/sliders/Slider.h"

namespace lumo {

/// Dims a coloured light and keeps its colour. Until the light has reported, it stands for white at full brightness.
class BrightnessSlider : public Slider {
protected:
    BrightnessSlider() { value = percentRange.max; }

    /// How the light is written and recorded.
    struct Wiring {
        QString form;
        QString DPT;
        bool withWhite = false;
    };
    Wiring wiring;

private:
    SliderRange drawnRange() const override { return percentRange; }
    void merge(const ValueEvent& report) override;
    void statusHeldBack() override {}
    void takeStatus() override { calculateColor(); }
    std::optional<Setting> setting() const override;
    QString write() override;
    SliderStep sceneStep() const override;

    void calculateColor();
    RGBValue v_send() const { return hue_.lit(value, roundHalfUp); }

    Hue hue_;
};

} // namespace lumo
