#pragma once

#include "box/project/Project.h"

namespace lumo::box {

/// Addresses: "stage" (0 to 3) with its " status"; "speed", "air quality".
Function& addFan(Group& group, const QString& name, int stage);

void furnishVentilation(Project& house);

} // namespace lumo::box
