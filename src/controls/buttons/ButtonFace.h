#pragma once

#include "controls/buttons/ButtonShape.h"

namespace lumo {

/// The parts that every button has: its card, the highlight `mcOmbre` and the pictogram's holder `mcLogo`.
struct ButtonFace : Card {
    ButtonFace(Node& button, const ButtonShape& shape);

    Node& mcLogo;
};

} // namespace lumo
