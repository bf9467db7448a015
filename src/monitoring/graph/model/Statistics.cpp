/*
 * Works out the figures of a zoom window from a series and an excerpt, which holds a time span and
 * the index range from begin up to, but not including, end. Averages and on-time rest on one
 * helper that measures the area under a straight piece and clips it to the span, so callers may
 * pass pieces that stick out. Point and switch figures also read entry begin - 1, so begin must be
 * at least 1 there, while buckets and meters accept 0. Nothing is kept between calls.
 */
#include "monitoring/graph/model/Statistics.h"

#include "shell/services/Dates.h"
#include "shell/services/Globals.h"

#include <algorithm>
#include <span>

namespace lumo {
namespace {

using Statistics::Measurement;

/// The area under a straight piece of the curve, as far as it lies in the span.
double areaUnder(Sample left, Sample right, TimeSpan span)
{
    if (left.time < span.from)
        left = {span.from, interpolate(left, right, span.from)};
    if (right.time > span.to)
        right = {span.to, interpolate(left, right, span.to)};
    // A piece wholly outside the span now has its ends equal or in reverse and counts 0. From (0,
    // 10) to (10, 20) with a span of 5 to 20, the left end moves to (5, 15) and the area is 17.5 *
    // 5 = 87.5.
    return right.time > left.time ? (left.value + right.value) / 2 * static_cast<double>(right.time - left.time) : 0;
}

auto within(const GraphSeries::Values& values, size_t begin, size_t end)
{
    return std::span(values).subspan(begin, end - begin);
}

Measurement ofPoints(const GraphSeries& series, const Excerpt& excerpt)
{
    const auto [span, begin, end] = excerpt;
    const auto point = [&](size_t i) { return Sample{series.t[i], series.avg[i]}; };
    // When no point follows the excerpt, the last one takes that place, which keeps the index
    // inside the lists.
    const size_t last = std::min(end, series.t.size() - 1);

    const double atStart = interpolate(point(begin - 1), point(std::min(begin, last)), span.from);
    const double atEnd = interpolate(point(end - 1), point(last), span.to);
    // The curve may be at its extreme where the span cuts it, so the cut values compete with the
    // points inside.
    auto [lowest, highest] = std::minmax({atStart, atEnd});
    for (const double value : within(series.avg, begin, end)) {
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    double area = 0;
    // Points (0, 10), (10, 20), (20, 10) with a span of 5 to 15 give two pieces of 87.5, and an
    // average of 175 / 10 = 17.5.
    for (size_t i = begin; i <= last; ++i)
        area += areaUnder(point(i - 1), point(i), span);
    return {lowest, highest, span.length() > 0 ? area / span.length() : atEnd};
}

Measurement ofBuckets(const GraphSeries& series, const Excerpt& excerpt)
{
    const auto [span, begin, end] = excerpt;
    // A negative factor has turned the smallest values into the largest.
    const auto smallest = std::ranges::minmax(within(series.v1, begin, end));
    const auto largest = std::ranges::minmax(within(series.v2, begin, end));
    Measurement figures{std::min(smallest.min, largest.min), std::max(smallest.max, largest.max), series.avg[begin]};
    // The bucket holds the whole window; one that starts late in it shares the window with the one before.
    if (series.t_start[begin] <= span.from && series.t_stop[begin] >= span.to)
        return figures;

    const auto start = [&](size_t i) { return Sample{series.t_start[i], series.avg[i]}; };
    const auto stop = [&](size_t i) { return Sample{series.t_stop[i], series.avg[i]}; };
    double area = 0;
    // Starts one bucket early, because the slope from its end to the next start can reach into the
    // span. The maximum keeps a begin of 0 from wrapping around.
    for (size_t i = std::max<size_t>(begin, 1) - 1; i < end; ++i) {
        area += areaUnder(start(i), stop(i), span);
        if (i + 1 < series.avg.size())
            area += areaUnder(stop(i), start(i + 1), span);
    }
    figures.average = area / span.length();
    return figures;
}

} // namespace

Measurement Statistics::ofMeasurement(const GraphSeries& series, const Excerpt& excerpt)
{
    return series.hasBuckets() ? ofBuckets(series, excerpt) : ofPoints(series, excerpt);
}

Statistics::Meter Statistics::ofMeter(const GraphSeries& series, const Excerpt& excerpt)
{
    const auto [span, begin, end] = excerpt;
    const auto reading = [&](size_t i, qint64 time) {
        return interpolate({series.t_1[i], series.v_1[i]}, {series.t_2[i], series.v_2[i]}, time);
    };
    return {reading(begin, span.from), reading(end - 1, span.to),
            std::ranges::max(within(series.diff, std::max<size_t>(begin, 1) - 1, end))};
}

Statistics::Switch Statistics::ofSwitch(const GraphSeries& series, const Excerpt& excerpt)
{
    const auto [span, begin, end] = excerpt;
    Switch figures;
    double onTime = 0;
    for (size_t i = begin; i < end; ++i) {
        const double before = series.avg[i - 1];
        // Both ends get the earlier value, as a switch holds it until the next entry. With values
        // of 0 and 1 the area is then the time spent on.
        onTime += areaUnder({series.t[i - 1], before}, {series.t[i], before}, span);
        if (series.t[i] <= span.to && series.avg[i] != before)
            ++(series.avg[i] == 1 ? figures.onChanges : figures.offChanges);
    }
    figures.onPercent = 100 * (span.length() > 0 ? onTime / span.length() : series.avg.back());
    return figures;
}

QString Statistics::timeText(const Excerpt& excerpt, TimeSpan window)
{
    const bool oneDay = Dates::dayOf(window.from) == Dates::dayOf(window.to);
    return Globals.SetDateFormat(excerpt.span.from, DateFormat::full) + (oneDay ? " - " : "  -  ") +
           Globals.SetDateFormat(excerpt.span.to, oneDay ? DateFormat::heure : DateFormat::full);
}

} // namespace lumo
