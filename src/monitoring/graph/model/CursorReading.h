#pragma once

#include "monitoring/graph/model/GraphSeries.h"

#include <array>

namespace lumo {

/// What the read-outs say about the time under the cursor.
struct CursorReading {
    struct Line {
        QString label;
        QString text;
    };

    /// Nothing behind the end of the series.
    static std::optional<CursorReading> at(qint64 time, const GraphSeries& series, const GraphParams& params,
                                           RangeType range);

    QString time;
    /// The value itself, then the two times and the two values that it lies between.
    std::array<Line, 5> lines;
};

} // namespace lumo
