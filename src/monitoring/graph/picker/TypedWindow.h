#pragma once

#include "monitoring/graph/model/GraphRange.h"

#include <optional>

namespace lumo {

/// Reads "6.3.2017 08:00:00 - 17:30:00", whose end may have a date too, as a window of the period that includes the
/// last second named. Nothing when the text is no such thing, is of another year or lies wholly outside the period.
std::optional<TimeSpan> readTypedWindow(const QString& text, TimeSpan period);

} // namespace lumo
