#pragma once

#include "platform/Text.h"

namespace lumo {

/// A heading of the floor view, with a rule under it. Presses pass through it.
class myLabelNiveau : public Node {
public:
    explicit myLabelNiveau(double width);

    Text& texte;
};

} // namespace lumo
