#pragma once

#include "controls/sliders/faces/SliderFace.h"
#include "shell/services/Drawing.h"

namespace lumo {

/// A groove that fills from the left, between a label and the number. It is as wide as a big button line.
class HorizontalFace : public SliderFace {
public:
    HorizontalFace(Node& slider, const ControlParams& param);

    SliderCursor& cursor() const override { return mcCurseur; }
    void show(const Reading& reading) override;
    void setColor(State state) override;

private:
    const Card card_;
    Shape& mcStatusFond;
    Shape& mcStatusDisplay;
    Text& mcTxt;
    Text& mcValeur;
    SliderCursor& mcCurseur;
};

} // namespace lumo
