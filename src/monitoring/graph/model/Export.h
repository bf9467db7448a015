#pragma once

#include "monitoring/graph/model/Excerpt.h"

namespace lumo {

/// A header and one row for each point or bucket of the excerpt.
QString csvText(const GraphSeries& series, InfoType kind, const Excerpt& excerpt);

/// The name of a file that is exported now: "230306_09_05_TAVI_Export.csv".
QString setNameExport(const QString& suffix);

} // namespace lumo
