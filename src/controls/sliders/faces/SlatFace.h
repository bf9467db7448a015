#pragma once

#include "controls/sliders/faces/SlatShape.h"
#include "controls/sliders/faces/SliderFace.h"

namespace lumo {

/// A slat seen from its end, between its neighbours and above the number, and beside them a slide with a key at each
/// end.
class SlatFace : public SliderFace {
public:
    SlatFace(Node& slider, const ControlParams& param);

    SliderCursor& cursor() const override { return *mcCurseur; }
    void show(const Reading& reading) override;
    void setColor(State state) override;

private:
    void addPicture();
    void addSlide();

    SlatType type_;
    std::vector<Node*> neighbours_;
    Node* mcStatus;
    Node* mcKeys;
    Text* mcTxt;
    Text* mcUnite;
    SliderCursor* mcCurseur;
};

} // namespace lumo
