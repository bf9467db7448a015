#pragma once

#include "box/project/Project.h"

namespace lumo::box {

/// A villa and its guest house, in navigation version 2.0. DemoHouse.cpp has the floor plan; each topic is furnished
/// by a file of its own.
Project demoHouse();

/// A flat in navigation version 1.0.
Project smallProject();

/// An office park of dimmers, with about 30 rows for each.
Project largeProject(int functions = 5000);

} // namespace lumo::box
