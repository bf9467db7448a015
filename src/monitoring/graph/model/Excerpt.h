#pragma once

#include "monitoring/graph/model/GraphSeries.h"

namespace lumo {

/// What a zoom window takes of a series, for its statistics and its export.
struct Excerpt {
    /// Nothing when the window holds no data, or the kind has no statistics.
    static std::optional<Excerpt> of(const GraphSeries& series, InfoType kind, TimeSpan window);

    /// The window, cut to the series.
    TimeSpan span;
    /// The points, buckets or meter buckets that count: from `begin` up to, not including, `end`. Of points the very
    /// first never does: it only tells where the curve comes from.
    size_t begin;
    size_t end;
};

} // namespace lumo
