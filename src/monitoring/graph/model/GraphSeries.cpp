/*
 * Parses a logged JSON answer into the parallel arrays that curves, cursor and export index.
 * GraphSeries::read takes the entries in as points or buckets, sorts and thins them, fills the
 * columns, and for meters derives further buckets on regular clock boundaries. The arrays come out
 * in ascending time, which the binary searches of firstFrom and its callers depend on. A series
 * without entries isn't returned at all.
 */
#include "monitoring/graph/model/GraphSeries.h"

#include "platform/Json.h"
#include "platform/Numbers.h"
#include "shell/services/Dates.h"

#include <algorithm>

namespace lumo {
namespace {

/// No time or value beyond this is real, and below it no sum or position overflows.
constexpr double largest = 1e14;

/// A bucket; a point is one without length or spread.
struct Entry {
    qint64 start;
    qint64 stop;
    double lowest;
    double highest;
    double average;
};

double numberOf(const QJsonValue& field)
{
    const QString text = field.toString().trimmed();
    return text.isEmpty() ? field.toDouble(NaN) : toNumber(text);
}

std::optional<Entry> readEntry(const QJsonArray& fields, const GraphParams& params, bool bucket)
{
    // A point has just a time and a value, so the index is ignored and all three figures come out
    // equal: [1000, "21.5"] with factor 2 and offset 1 gives 44 for lowest, highest and average.
    const auto value = [&](int index) { return numberOf(fields[bucket ? index : 1]) * params.factor + params.offset; };
    const std::array numbers{numberOf(fields[0]), numberOf(fields[bucket ? 1 : 0]), value(2), value(3), value(4)};
    const auto [start, stop, lowest, highest, average] = numbers;
    // NaN passes the first test, as comparisons with it are false, but fails the second for the
    // same reason. Both must come before the conversion to integers, which needs values in range.
    if (stop < start || !std::ranges::all_of(numbers, [](double number) { return std::abs(number) < largest; }))
        return {};
    return Entry{truncateToInt64(start), truncateToInt64(stop), lowest, highest, average};
}

std::vector<Entry> readEntries(const QByteArray& body, const GraphParams& params, bool buckets)
{
    // The entries are the first element of an outer array. A body that can't be parsed ends as an
    // empty list.
    const QJsonArray list = parseJson(body).value_or(QJsonValue()).toArray().at(0).toArray();
    std::vector<Entry> entries;
    for (const QJsonValue item : list) {
        // A null ends the list; whatever follows it is not read.
        if (item.isNull())
            break;
        if (const auto entry = readEntry(item.toArray(), params, buckets))
            entries.push_back(*entry);
    }
    std::ranges::stable_sort(entries, {}, &Entry::start);
    // Drops an entry that ends before the one kept ahead of it: after 10:00 to 11:00, 10:15 to
    // 10:30 goes and 10:30 to 11:30 stays. With the sort by start, this leaves the ends in
    // ascending order too.
    const auto liesWithin = [](const Entry& kept, const Entry& next) { return next.stop < kept.stop; };
    entries.erase(std::unique(entries.begin(), entries.end(), liesWithin), entries.end());
    return entries;
}

/// Where the meter bucket that starts at this time ends.
qint64 boundaryAfter(qint64 start, RangeType range)
{
    const QDate day = Dates::dayOf(start);
    const QTime clock = Dates::clockOf(start);
    if (range == RangeType::day) {
        constexpr qint64 halfHour = 30 * Dates::minuteMs;
        // Gives the next full or half hour, later than the start even when that lies on one: 10:47
        // and 10:30 both give 11:00.
        return start - clock.msecsSinceStartOfDay() % halfHour + halfHour;
    }
    // Weeks use steps of four hours: 9 / 4 * 4 + 4 = 12. From 20:00 on the result is 24, which
    // QTime can't hold, so the next midnight below takes over.
    if (const int hour = clock.hour() / 4 * 4 + 4; range == RangeType::week && hour < 24)
        return Dates::at(day, {hour, 0});
    return Dates::midnight(range == RangeType::year ? Dates::firstOfMonth(day).addMonths(1) : day.addDays(1));
}

/// A meter only grows, so an entry's smallest value is the reading at its start and its largest that at its end.
double readingAt(qint64 time, const Entry& before, const Entry& after)
{
    // When the entry ends just where the next one starts, two equal times would leave nothing to
    // interpolate, so its start is used: 100 at 10:00 and 110 at 11:00 give 105 at 10:30.
    const Sample known =
        before.stop != after.start ? Sample{before.stop, before.highest} : Sample{before.start, before.lowest};
    return interpolate(known, {after.start, after.lowest}, time);
}

/// Each entry closes one bucket at most, so after a gap in the log the boundaries take some entries to catch up.
void addMeterBuckets(GraphSeries& series, const std::vector<Entry>& entries, RangeType range)
{
    Sample open{entries.front().start, entries.front().lowest};
    const auto closeAt = [&](Sample end) {
        series.t_1.push_back(open.time);
        series.t_2.push_back(end.time);
        series.v_1.push_back(open.value);
        series.v_2.push_back(end.value);
        series.diff.push_back(end.value - open.value);
        // The end of one bucket opens the next, so the buckets adjoin and no growth is lost
        // between them.
        open = end;
    };

    qint64 boundary = boundaryAfter(open.time, range);
    for (size_t i = 1; i < entries.size(); ++i) {
        if (entries[i].start < boundary)
            continue;
        // Searches anew because the boundary may lag behind entry i after a gap. The result
        // exists, as entry i starts no earlier than the boundary, and so does the entry before it,
        // as every boundary is later than the first start.
        const auto after = std::ranges::lower_bound(entries, boundary, {}, &Entry::start);
        closeAt({boundary, readingAt(boundary, after[-1], *after)});
        boundary = boundaryAfter(boundary, range);
    }
    // Closes the unfinished bucket at the last reading. A single point has no length and yields no
    // bucket, and read then returns nothing.
    if (entries.back().stop > open.time)
        closeAt({entries.back().stop, entries.back().highest});
}

} // namespace

std::optional<GraphSeries> GraphSeries::read(const QByteArray& body, const GraphParams& params, RangeType range)
{
    const bool buckets = range != RangeType::day && params.infoType != InfoType::onOff;
    const std::vector<Entry> entries = readEntries(body, params, buckets);
    if (entries.empty())
        return {};

    GraphSeries series;
    for (const Entry& entry : entries) {
        series.avg.push_back(entry.average);
        // Quantities in buckets also get the middle of each as a point. Heating modes in buckets
        // leave `t` empty, so the cursor and the curve, which go by `t`, find nothing to show.
        if (!buckets || params.isQuantity())
            series.t.push_back((entry.start + entry.stop) / 2);
        if (buckets) {
            series.t_start.push_back(entry.start);
            series.t_stop.push_back(entry.stop);
            series.v1.push_back(entry.lowest);
            series.v2.push_back(entry.highest);
        }
    }
    if (params.infoType == InfoType::cumulative) {
        addMeterBuckets(series, entries, range);
        if (series.diff.empty())
            return {};
    }
    return series;
}

TimeSpan GraphSeries::extent() const
{
    // Needs a series with entries, as front and back are undefined on empty arrays.
    return hasBuckets() ? TimeSpan{t_start.front(), t_stop.back()} : TimeSpan{t.front(), t.back()};
}

size_t firstFrom(const GraphSeries::Times& times, qint64 time)
{
    // Gives times.size() when every time is earlier, so callers must check before they index.
    return static_cast<size_t>(std::ranges::lower_bound(times, time) - times.begin());
}

double interpolate(Sample earlier, Sample later, qint64 time)
{
    // Equal times would make shareOf divide by zero.
    if (earlier.time == later.time)
        return later.value;
    return std::lerp(earlier.value, later.value, TimeSpan{earlier.time, later.time}.shareOf(time));
}

} // namespace lumo
