/*
 * Turns a time under the cursor into a heading and five lines of text. CursorReading::at picks one
 * of three readers by the kind of value and by whether the series holds buckets; each finds its
 * entry by binary search, so the times must be in ascending order. A reader that finds no entry
 * for the time returns nothing.
 */
#include "monitoring/graph/model/CursorReading.h"

#include "platform/Numbers.h"
#include "shell/services/Globals.h"
#include "shell/services/Txt.h"

namespace lumo {
namespace {

QString fullText(qint64 time)
{
    return Globals.SetDateFormat(time, DateFormat::full);
}

CursorReading::Line bucketEdge(const char* label, qint64 time)
{
    return {label, Globals.SetDateFormat(time, DateFormat::date_time)};
}

std::optional<CursorReading> atPoints(qint64 time, const GraphSeries& series, const GraphParams& params)
{
    const size_t i = firstAfter(series.t, time);
    if (i == series.t.size())
        return {};
    const bool measured = params.infoType == InfoType::value;
    // Only measurements carry a unit; switches and heating modes show the bare number.
    const auto text = [&](double value) { return measured ? params.withUnit(value) : numberText(value); };
    const auto clock = [](Sample point) { return Globals.setHoursFormat(point.time, HoursFormat::full); };

    const Sample after{series.t[i], series.avg[i]};
    // Ahead of the first point there is no earlier one, so `after` stands in to keep the index
    // valid. Its figures are then replaced by noFigure, while interpolate, given two equal times,
    // returns the first point's value.
    const Sample before = i > 0 ? Sample{series.t[i - 1], series.avg[i - 1]} : after;
    const auto ifEarlier = [i](const QString& figure) { return i > 0 ? figure : noFigure; };
    // A measurement is interpolated, other kinds hold their earlier value: halfway between 20 and
    // 30 a measurement reads 25, but a switch that goes from 0 to 1 still reads 0.
    return CursorReading{fullText(time),
                         {{{"", measured ? text(interpolate(before, after, time)) : ifEarlier(text(before.value))},
                           {"t1", ifEarlier(clock(before))},
                           {"t2", clock(after)},
                           {"v1", ifEarlier(text(before.value))},
                           {"v2", text(after.value)}}}};
}

std::optional<CursorReading> atBuckets(qint64 time, const GraphSeries& series, const GraphParams& params)
{
    // The search goes by the ends alone, so a time in a gap between buckets reads the bucket after
    // the gap.
    const size_t i = firstAfter(series.t_stop, time);
    if (i == series.t_stop.size())
        return {};
    return CursorReading{fullText(time),
                         {{{Txt.graph_t9, params.withUnit(series.avg[i])},
                           bucketEdge("t1", series.t_start[i]),
                           bucketEdge("t2", series.t_stop[i]),
                           {"min", params.withUnit(series.v1[i])},
                           {"max", params.withUnit(series.v2[i])}}}};
}

std::optional<CursorReading> atMeter(qint64 time, const GraphSeries& series, const GraphParams& params, RangeType range)
{
    // Meter buckets share their boundaries, and a time on one belongs to the bucket that ends
    // there: 10:30 reads 10:00 to 10:30. As they adjoin, a start later than the time means that it
    // lies ahead of the first bucket.
    const size_t i = firstFrom(series.t_2, time);
    if (i == series.t_2.size() || series.t_1[i] > time)
        return {};
    const bool wholeDays = range == RangeType::month || range == RangeType::year;
    return CursorReading{wholeDays ? Globals.SetDateFormat(series.t_1[i], DateFormat::date)
                                   : fullText(series.t_1[i]) + " - " +
                                         Globals.SetDateFormat(series.t_2[i], DateFormat::heure),
                         {{{"Delta", params.withUnit(series.diff[i])},
                           bucketEdge("t1", series.t_1[i]),
                           bucketEdge("t2", series.t_2[i]),
                           {"v1", params.withUnit(series.v_1[i])},
                           {"v2", params.withUnit(series.v_2[i])}}}};
}

} // namespace

std::optional<CursorReading> CursorReading::at(qint64 time, const GraphSeries& series, const GraphParams& params,
                                               RangeType range)
{
    if (params.infoType == InfoType::unknown)
        return {};
    // Meters come before the test for buckets, since a meter series can hold both sorts and must
    // be read from its own.
    if (params.infoType == InfoType::cumulative)
        return atMeter(time, series, params, range);
    if (params.infoType == InfoType::value && series.hasBuckets())
        return atBuckets(time, series, params);
    return atPoints(time, series, params);
}

} // namespace lumo
