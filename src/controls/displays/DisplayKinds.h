#pragma once

#include "connections/ControlStatus.h"
#include "data/store/ControlParams.h"

namespace lumo {

/// What a display shows. What it leaves out stays as it is.
struct DisplayContent {
    std::optional<QString> label;
    std::optional<QString> value;
    std::optional<QString> unit;
    std::optional<double> symbol;
};

/// One member of the family of value displays.
struct DisplayKind {
    const char* type;
    /// What it shows until the first report. It has a part for each thing that this names, and no other.
    DisplayContent (*atFirst)(const ControlParams& param);
    DisplayContent (*atReport)(const ControlParams& param, const ControlStatus& status);
    /// It follows the stage of a fan instead of the means of its status lists.
    bool followsFanStage = false;
};

namespace DisplayKinds {

extern const DisplayKind Value_1, Value_2, Value_3, Aux, Valve, HVAC_Mode, Ventil_Mode, Ventil_Speed;

} // namespace DisplayKinds

} // namespace lumo
