#pragma once

#include "controls/sliders/faces/BlindPicture.h"
#include "controls/sliders/faces/VerticalFace.h"

namespace lumo {

/// A window with a view, and a blind that is drawn over it. The number hangs on the bottom rail.
class BlindFace : public VerticalFace {
public:
    BlindFace(Node& slider, const ControlParams& param);

    void setColor(State state) override;
    BlindPicture& picture() const { return picture_; }

private:
    static Layout layoutFor(const ControlParams& param);

    BlindPicture& picture_;
};

} // namespace lumo
