/*
 * Sets the value bounds and the y positions they map to, which together define one straight line
 * for both directions of the conversion. A new scale keeps the margins; the fit methods then move
 * the bounds for a zoom window and may bring 0 onto an edge.
 */
#include "monitoring/graph/model/ValueScale.h"

#include <algorithm>

namespace lumo {
namespace {

constexpr double margin = 0.05;

/// A flat series lies in the middle of the plot.
std::pair<double, double> setApart(double lowest, double highest)
{
    const double spread = lowest == highest ? 0.1 : 0;
    return {lowest - spread, highest + spread};
}

double meterFloor(const GraphSeries& series)
{
    return std::min(std::ranges::min(series.diff), 0.0);
}

} // namespace

// The y bounds are computed from the member height, which therefore has to be declared before
// them. A height of 200 gives -10 and -190.
ValueScale::ValueScale(double plotHeight, double lowest, double highest)
    : height(plotHeight), min(lowest), max(highest), minY(-margin * height), maxY((margin - 1) * height)
{
}

ValueScale ValueScale::ofWhole(const GraphSeries& series, InfoType kind, double plotHeight)
{
    if (kind == InfoType::cumulative)
        return {plotHeight, meterFloor(series), std::ranges::max(series.diff)};
    if (kind != InfoType::value)
        return {plotHeight, 0, 1};
    const auto lower = std::ranges::minmax(series.hasBuckets() ? series.v1 : series.avg);
    const auto upper = series.hasBuckets() ? std::ranges::minmax(series.v2) : lower;
    const auto [lowest, highest] = setApart(std::min(lower.min, upper.min), std::max(lower.max, upper.max));
    return {plotHeight, lowest, highest};
}

void ValueScale::fitMeasurement(double lowest, double highest)
{
    std::tie(min, max) = setApart(lowest, highest);
    // Where the lower bound must lie for 0 to meet the bottom edge. With maxY at -190, 2 to 100
    // gives -3.8, which is used if the old minY was -10; 50 to 100 gives -95 and the margin stays.
    const double aboveZero = maxY * min / max;
    minY = min >= 0 && (min == 0 || aboveZero > minY) ? aboveZero : -margin * height;
    // The mirror case: values below 0 hang from the top edge if 0 would fall inside the plot. The
    // smallest value is negative here, so the division holds.
    if (max <= 0 && calculPosY(0) > -height)
        maxY = -height + (height + minY) * max / min;
}

void ValueScale::fitMeter(const GraphSeries& series, double largestDiff)
{
    min = meterFloor(series);
    max = largestDiff;
    minY = min == 0 ? 0 : -margin * height;
}

double hvacLevelY(int level, double plotHeight)
{
    return -(margin + 0.3 * level) * plotHeight;
}

} // namespace lumo
