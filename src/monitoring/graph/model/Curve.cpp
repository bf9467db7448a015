/*
 * Turns a series into the polygons and dots of a plot. Curve::of picks a builder by kind; each
 * runs its positions through a Tracer and lets filledDownTo close the area under the line. Four of
 * the builders start from onPlot, while heating modes take just the points inside the plot's
 * times. Vertical positions run from 0 at the bottom of the plot to -height at its top.
 */
#include "monitoring/graph/model/Curve.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <numeric>

namespace lumo {
namespace {

/// The entries that lie on the plot, and one more at each side for the line to come from and go to.
std::vector<size_t> onPlot(const GraphSeries::Times& times, const Plot& plot)
{
    // With times 10, 20, 30, 40 and a plot from 25 to 35, firstFrom gives 2 and so `first` is 1;
    // the end is min(3 + 1, 4) = 4, which takes 20, 30 and 40. The max keeps the step back from
    // running below index 0.
    const size_t first = std::max<size_t>(firstFrom(times, plot.times.from), 1) - 1;
    std::vector<size_t> indices(std::min(firstAfter(times, plot.times.to) + 1, times.size()) - first);
    std::iota(indices.begin(), indices.end(), first);
    return indices;
}

double zeroY(const Plot& plot)
{
    // When zero lies outside the scale, the fill ends at the nearer edge of the plot.
    return std::clamp(plot.scale.calculPosY(0), -plot.scale.height, 0.0);
}

Curve filledDownTo(double baseY, Tracing tracing)
{
    Curve curve{std::move(tracing), {}, {}};
    if (!curve.line.isEmpty()) {
        curve.fill = curve.line;
        // The corner under the last point comes before the one under the first, so the outline
        // runs round without crossing itself. ofHeatingModes relies on this order.
        curve.fill << QPointF(curve.line.last().x(), baseY) << QPointF(curve.line.first().x(), baseY);
    }
    return curve;
}

Curve ofPoints(const GraphSeries& series, const Plot& plot)
{
    Tracer tracer(plot.width);
    for (const size_t i : onPlot(series.t, plot))
        tracer.add(plot.calculPosX(series.t[i]), plot.scale.calculPosY(series.avg[i]));
    return filledDownTo(zeroY(plot), tracer.finish());
}

Curve ofBuckets(const GraphSeries& series, const Plot& plot)
{
    // Adding both ends of a bucket at the same height draws it as a flat step.
    const auto steps = [&](const GraphSeries::Values& values, Tracer::Purpose purpose) {
        Tracer tracer(plot.width, purpose);
        for (const size_t i : onPlot(series.t_start, plot)) {
            for (const qint64 time : {series.t_start[i], series.t_stop[i]})
                tracer.add(plot.calculPosX(time), plot.scale.calculPosY(values[i]));
        }
        return tracer.finish();
    };
    Curve curve = filledDownTo(zeroY(plot), steps(series.avg, Tracer::Line));
    curve.dots.clear();
    curve.band = steps(series.v1, Tracer::Edge).line;
    // The upper edge is appended backwards, so the band goes out along the smallest values and
    // returns along the largest as one closed outline.
    std::ranges::reverse_copy(steps(series.v2, Tracer::Edge).line, std::back_inserter(curve.band));
    return curve;
}

Curve ofMeter(const GraphSeries& series, const Plot& plot)
{
    const auto bars = onPlot(series.t_1, plot);
    Tracer tracer(plot.width);
    for (const size_t i : bars) {
        const double left = plot.calculPosX(series.t_1[i]);
        const double top = plot.scale.calculPosY(series.diff[i]);
        // Each bar rises from the bottom again, which sets it apart from a neighbour that shares
        // its boundary.
        tracer.add(left, 0);
        tracer.add(left, top);
        tracer.add(plot.calculPosX(series.t_2[i]), top);
    }
    // Brings the last bar down to the base. `bars` has an entry as long as the series has a meter
    // bucket, because onPlot keeps at least one of a series that isn't empty.
    tracer.add(plot.calculPosX(series.t_2[bars.back()]), zeroY(plot));
    Curve curve = filledDownTo(zeroY(plot), tracer.finish());
    curve.dots.clear();
    return curve;
}

Curve ofSwitch(const GraphSeries& series, const Plot& plot)
{
    Tracer steps(plot.width);
    // The dots come from a tracer of their own, so the corners added to the steps don't get any.
    Tracer points(plot.width);
    for (const size_t i : onPlot(series.t, plot)) {
        const double x = plot.calculPosX(series.t[i]);
        const double y = plot.scale.calculPosY(series.avg[i]);
        // Repeating the old value at the new time makes the edge upright: a change from 0 to 1 at
        // 10:05 adds (10:05, 0) and then (10:05, 1).
        if (i > 0 && series.avg[i] != series.avg[i - 1])
            steps.add(x, plot.scale.calculPosY(series.avg[i - 1]));
        steps.add(x, y);
        if (i > 0 && i + 1 < series.t.size())
            points.add(x, y);
    }
    Curve curve = filledDownTo(zeroY(plot), steps.finish());
    curve.dots = points.finish().dots;
    return curve;
}

Curve ofHeatingModes(const GraphSeries& series, const Plot& plot)
{
    Tracer tracer(plot.width);
    // Kept from point to point, so a value with none of the known bits set stays at the level
    // before it.
    double y = 0;
    for (size_t i = firstFrom(series.t, plot.times.from); i < series.t.size() && series.t[i] <= plot.times.to; ++i) {
        // Later bits overwrite earlier ones, so the highest set bit decides: a value of 3 has bits
        // 0 and 1 and is drawn at the level of bit 1.
        for (int bit = 0; bit < hvacLevels; ++bit) {
            if (truncateToInt64(series.avg[i]) & (1 << bit))
                y = hvacLevelY(hvacLevels - 1 - bit, plot.scale.height);
        }
        tracer.add(plot.calculPosX(series.t[i]), y);
    }
    Curve curve = filledDownTo(0, tracer.finish());
    curve.dots.clear();
    if (!curve.fill.isEmpty())
        curve.fill[curve.line.size()].setX(std::min(plot.calculPosX(series.t.back()), 10 * plot.width));
    return curve;
}

} // namespace

Curve Curve::of(const GraphSeries& series, InfoType kind, const Plot& plot)
{
    switch (kind) {
    case InfoType::value:
        return series.hasBuckets() ? ofBuckets(series, plot) : ofPoints(series, plot);
    case InfoType::cumulative:
        return ofMeter(series, plot);
    case InfoType::onOff:
        return ofSwitch(series, plot);
    case InfoType::hvac:
        return ofHeatingModes(series, plot);
    case InfoType::unknown:
        break;
    }
    return {};
}

} // namespace lumo
