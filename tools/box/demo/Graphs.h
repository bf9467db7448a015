#pragma once

#include "box/project/Project.h"

namespace lumo::box {

/// Gives a tile the wide panel with the graph of an information tile, which may be the tile itself:
///
///     addGraph(windTile, house.function("Villa", "Wind speed"));
Panel& addGraph(Function& tile, const Function& sensor);

} // namespace lumo::box
