#pragma once

#include "controls/sliders/faces/VerticalFace.h"

namespace lumo {

/// An upright groove that fills from the bottom, with the number on its left and the cursor on its right.
class BarFace : public VerticalFace {
public:
    enum Marks { plain, graduated };

    BarFace(Node& slider, const ControlParams& param, Marks marks);

    void show(const Reading& reading) override;

private:
    Shape& bar_;
};

} // namespace lumo
