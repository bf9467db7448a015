#pragma once

#include "data/store/ControlParams.h"

namespace lumo::camAxis {

/// The address of the `function` ("img", "zoom", "move" or "preset") of an Axis camera; empty for any other function
/// and without an `IP`. A speed is appended by whoever writes. It may hold the password, so it is never shown.
QString getUrlFunction(const ControlParams& param);

} // namespace lumo::camAxis
