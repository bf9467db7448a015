#pragma once

#include "support/AppDriver.h"

/// The unit that the cost of drawing is counted in.
namespace lumo::Bench {

/// The screen that everything is measured on.
inline constexpr QSize screenSize{2048, 1536};

/// The real milliseconds of one full repaint of what the driver shows, as the median of many.
double fullRepaintMs(Driver& driver);

/// The same for a light page of 40 tiles with its panel open. It runs an app of its own the first time, so ask for it
/// before making a sandbox.
double frameMs();

} // namespace lumo::Bench
