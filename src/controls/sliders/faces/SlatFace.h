#pragma once

#include "controls/sliders/faces/SlatShape.h"
#include "controls/sliders/faces/SliderFace.h"

namespace lumo {

/// A slat seen from its end, turning on a dial above the number, and beside them a slide with a key at each end.
class SlatFace : public SliderFace {
public:
    SlatFace(Node& slider, const ControlParams& param);

    SliderCursor& cursor() const override { return *mcCurseur; }
    void show(const Reading& reading) override;
    void setColor(State state) override;

private:
    void addDial();
    void addSlide();

    SlatType type_;
    Node* mcDial;
    Node* mcStatus;
    Node* mcKeys;
    Text* mcTxt;
    Text* mcUnite;
    SliderCursor* mcCurseur;
};

} // namespace lumo
