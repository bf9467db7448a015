#pragma once

#include "box/project/Project.h"

namespace lumo::box {

/// A rising roller closes from the sill upwards.
enum class BlindKind { Slat, Sinus, Roller, RisingRoller };

/// Addresses: "move" (0 up, 1 down), which the tile writes; "step"; "position" and "slat", each with its " status";
/// "wind alarm", which opens the blind and blocks it. In navigation version 2.0 the tile of a sinus blind writes
/// "drive" instead, a byte (1 up, 2 down).
Function& addBlind(Group& group, const QString& name, BlindKind kind, double position, double slat = 0);

/// A blind of the maker's own, for a "blind_solvaren" page. Addresses: "command" in the four-octet form or, with a
/// sector, in the six-octet form; "status", its status object; "wind alarm".
Function& addMakerBlind(Group& group, const QString& name, double position, double slat,
                        std::optional<int> sector = {});

void furnishBlinds(Project& house);

} // namespace lumo::box
