#pragma once

#include "box/project/Project.h"

namespace lumo::box {

enum class ThermostatModel {
    Plain,   ///< The set-point that is written holds for the present mode.
    Base,    ///< The comfort set-point is written, and the other modes lie below it.
    PerMode, ///< Each mode has an address of its own.
};

/// The values of a "20.102" address.
enum class HvacMode { Auto, Comfort, Standby, Night, Protection };

/// Addresses: "mode" and "setpoint", each with its " status"; "temperature", "valve", "heating" (0 while it cools).
/// `PerMode` adds "Comfort", "Standby" and "Night", each with its " status".
Function& addThermostat(Group& group, const QString& name, double temperature, HvacMode mode = HvacMode::Comfort,
                        ThermostatModel model = ThermostatModel::Plain);

void furnishHeating(Project& house);

} // namespace lumo::box
