#pragma once

#include "connections/DecodedValue.h"
#include "shell/services/Pictogram.h"

namespace lumo {

/// The picture of a thermostat's mode; the empty one for a mode that is not known.
constexpr Pictogram hvacPictogram(std::optional<HvacMode> mode)
{
    constexpr Pictogram byMode[] = {
        Pictogram::Auto, Pictogram::Comfort, Pictogram::Standby, Pictogram::Night, Pictogram::BuildingProtection,
        Pictogram::Empty};
    return byMode[static_cast<int>(mode.value_or(HvacMode::reserved))];
}

} // namespace lumo
