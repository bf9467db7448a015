#pragma once

#include "platform/Node.h"

namespace lumo {

/// The mark of the blind maker, around its origin: three slats and its name.
class SolvarenLogo : public Node {
public:
    SolvarenLogo();
};

} // namespace lumo
