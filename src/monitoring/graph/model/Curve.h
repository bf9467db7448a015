#pragma once

#include "monitoring/graph/model/Tracer.h"
#include "monitoring/graph/model/ValueScale.h"

namespace lumo {

/// The big graph or the strip: the time that its width spans, and the values that its height does.
struct Plot {
    TimeSpan times;
    double width;
    ValueScale scale;

    double calculPosX(qint64 time) const { return times.shareOf(time) * width; }
};

/// The picture of a series on a plot.
struct Curve : Tracing {
    static Curve of(const GraphSeries& series, InfoType kind, const Plot& plot);

    /// Between the line and its base.
    QPolygonF fill;
    /// Between the smallest and the largest values of buckets.
    QPolygonF band;
};

} // namespace lumo
