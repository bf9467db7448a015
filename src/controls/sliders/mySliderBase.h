#pragma once

#include "controls/sliders/Slider.h"
#include "controls/sliders/faces/BarFace.h"

namespace lumo {

/// The vertical value slider. Its number may be shown in another measure than the one it writes.
class mySliderBase : public Slider {
protected:
    explicit mySliderBase(BarFace::Marks marks) : marks_(marks) {}

private:
    std::unique_ptr<SliderFace> setUp() override { return std::make_unique<BarFace>(*this, param, marks_); }

    QString numberShown() const override
    {
        const double factor = numberOr(param.number("display_factor"), 1);
        const double offset = numberOr(param.number("display_offset"), 0);
        return shownNumber(valeur() * factor + offset, precision);
    }

    BarFace::Marks marks_;
};

class mySliderLight : public mySliderBase {
public:
    mySliderLight() : mySliderBase(BarFace::plain) {}
};

class mySliderValue : public mySliderBase {
public:
    mySliderValue() : mySliderBase(BarFace::graduated) {}
};

} // namespace lumo
