#pragma once

#include "box/project/Project.h"

namespace lumo::box {

/// A player on the bus, a radio that takes plain requests, the television's OpenRemote panel, and the cinema's sources.
void furnishMultimedia(Project& house);

} // namespace lumo::box
