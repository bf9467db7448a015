#pragma once

#include "platform/TextInput.h"

namespace lumo {

/// The picker's box for typing a time window. Its origin is the middle of its right edge, where a button joins it.
class myAffFromTo : public Node {
public:
    explicit myAffFromTo(double width);

    TextInput& texte;
};

} // namespace lumo
