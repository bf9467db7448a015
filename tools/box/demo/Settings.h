#pragma once

#include "box/project/Project.h"

namespace lumo::box {

/// The "settings" page.
void furnishSettings(Project& house);

} // namespace lumo::box
