#pragma once

#include "box/project/Project.h"

namespace lumo::box {

/// The pool, a projector and the heat recovery: panels with many keys or many readings.
void furnishAppliances(Project& house);

} // namespace lumo::box
