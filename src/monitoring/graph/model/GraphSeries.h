#pragma once

#include "monitoring/graph/model/GraphParams.h"
#include "monitoring/graph/model/GraphRange.h"

#include <optional>
#include <vector>

namespace lumo {

/// What the box has logged for one range, as parallel lists in the order of time. It is never empty.
struct GraphSeries {
    using Times = std::vector<qint64>;
    using Values = std::vector<double>;

    /// Reads the box's answer, passing over entries that make no sense. Nothing when there is nothing to show.
    static std::optional<GraphSeries> read(const QByteArray& body, const GraphParams& params, RangeType range);

    bool hasBuckets() const { return !t_start.empty(); }
    TimeSpan extent() const;

    /// The points, or the middle and the average of each bucket. Buckets of heating modes have no `t`.
    Times t;
    Values avg;

    /// The box's buckets, with their smallest and largest values.
    Times t_start, t_stop;
    Values v1, v2;

    /// A meter's buckets, with the readings at both ends and what was used between them.
    Times t_1, t_2;
    Values v_1, v_2, diff;
};

/// The index of the first time at or after this one; the size when there is none.
size_t firstFrom(const GraphSeries::Times& times, qint64 time);

inline size_t firstAfter(const GraphSeries::Times& times, qint64 time)
{
    return firstFrom(times, time + 1);
}

struct Sample {
    qint64 time;
    double value;
};

/// The value at a time on the straight line through two samples.
double interpolate(Sample earlier, Sample later, qint64 time);

} // namespace lumo
