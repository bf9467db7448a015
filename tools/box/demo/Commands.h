#pragma once

#include "box/project/Project.h"

namespace lumo::box {

/// The "command" and "automatic" pages.
void furnishCommands(Project& house);

} // namespace lumo::box
