#pragma once

#include "platform/Node.h"

namespace lumo {

/// A row of dots around its origin, one for each page, of which the current one stands out.
class myMultiPageDisplay : public Node {
public:
    myMultiPageDisplay(int count, int current);

    void setPage(int current);
};

} // namespace lumo
