#pragma once

#include "box/project/Project.h"

namespace lumo::box {

/// The "weather" and "energy" pages, which show the sensors and the meters of the "info" pages. The villa has both;
/// the roof terrace has the weather tiles with a single value.
void furnishMonitoring(Project& house);

} // namespace lumo::box
