#pragma once

#include "box/project/Params.h"

namespace lumo::box {

struct CategoryKind {
    QString type;
    QString name;
    Value logo;
};

/// Every page type with its usual name and logo, in display order.
const std::vector<CategoryKind>& categoryKinds();

} // namespace lumo::box
