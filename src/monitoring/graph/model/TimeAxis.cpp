/*
 * Places the ticks of the big graph and of the strip, both from one list of shares of the range.
 * The index of a tick in that list decides its label and whether the strip shows it, so the loops
 * count the ticks they leave out as well. For the big graph the shares are stretched to the width
 * the whole range would have at the present zoom, shifted by the window's start, and kept where
 * they fall on the plot.
 */
#include "monitoring/graph/model/TimeAxis.h"

#include "platform/Numbers.h"
#include "shell/services/Dates.h"
#include "shell/services/Txt.h"

namespace lumo {
namespace {

constexpr int halfHoursOfDay = 48;
constexpr int weekTicksPerDay = 6;

/// Where each tick stands in the range, from 0 to 1.
std::vector<double> shares(const GraphRange& range)
{
    std::vector<double> all;
    if (range.dt_type == RangeType::year) {
        // Months differ in length, so each first day is looked up. The thirteenth tick closes the
        // year.
        for (int month = 0; month <= 12; ++month)
            all.push_back(range.shareOf(Dates::midnight(range.firstDay.addMonths(month))));
        return all;
    }
    const double intervals = range.dt_type == RangeType::day    ? halfHoursOfDay
                             : range.dt_type == RangeType::week ? 7 * weekTicksPerDay
                                                                : range.length() / Dates::dayMs;
    for (int i = 0; i <= intervals; ++i)
        all.push_back(i / intervals);
    return all;
}

/// Counts the days of a month from a Monday.
int sinceMonday(const GraphRange& range, int tick)
{
    // Sunday is day 7 and becomes -1, so the Monday after it gets 0. In a month that starts on a
    // Wednesday, tick 5 gives 5 + 3 - 1 = 7, again a Monday.
    return tick + range.firstDay.dayOfWeek() % 7 - 1;
}

/// By the wall clock, as the cursor reads it: on two days of the year that is not the time since midnight.
QString clockLabel(const GraphRange& range, int halfHours)
{
    const qint64 time = range.from + halfHours * Dates::dayMs / halfHoursOfDay;
    return time == Dates::midnight(range.neighbour(1)) ? "24:00" : Dates::clockOf(time).toString("H:mm");
}

/// `graph_width` is the width that the whole range has at the present zoom.
QString labelOf(const GraphRange& range, int i, double graph_width, bool firstLabel)
{
    const auto dayAndMonth = [](QDate day) { return QString("%1.%2").arg(day.day()).arg(day.month()); };
    switch (range.dt_type) {
    case RangeType::day:
        // At a width of 1000 the quotient is cut to 5 and every sixth tick has a label, one per
        // three hours. Beyond 5880 each half hour has one.
        return i % (1 + truncateToInt(5880 / graph_width)) ? "" : clockLabel(range, i);
    case RangeType::week: {
        const QDate day = range.firstDay.addDays(i / weekTicksPerDay);
        const QString weekday = firstLabel ? Txt.c_jours.value(day.dayOfWeek() - 1) + ' ' : "";
        return i % weekTicksPerDay ? "" : weekday + dayAndMonth(day);
    }
    case RangeType::month: {
        // Up to a width of 840 and above 420 the step is 7, which leaves the Mondays; above 840 it
        // is 1 and each day is named.
        const int every = 1 + 6 * truncateToInt(840 / graph_width);
        return sinceMonday(range, i) % every ? "" : dayAndMonth(range.firstDay.addDays(i));
    }
    case RangeType::year: {
        const QDate day = range.firstDay.addMonths(i);
        return QString("%1. %2").arg(day.month()).arg(day.year());
    }
    }
    return {};
}

bool showsOnStrip(const GraphRange& range, int i)
{
    // Indexed by the range type, so the order must be that of the enumerators: day, week, month,
    // year.
    const bool byType[] = {i % 8 == 0, i % weekTicksPerDay == 0, sinceMonday(range, i) % 7 == 0, true};
    return byType[static_cast<size_t>(range.dt_type)];
}

} // namespace

std::vector<TimeAxis::Tick> TimeAxis::ofWindow(const GraphRange& range, const ZoomWindow& window)
{
    constexpr double roundingError = 1e-3;
    const double width = window.stripWidth();
    // A window of 250 on a strip of 1000 makes the range 4000 wide. If it starts at 500, the range
    // begins at -2000 and the tick with share 0.5 lands on 0.
    const double graph_width = width * width / window.width();
    const double graph_xmin = -window.Window_xmin / width * graph_width;

    std::vector<Tick> ticks;
    bool firstLabel = true;
    for (int i = 0; const double share : shares(range)) {
        if (const double x = graph_xmin + share * graph_width; x >= -roundingError && x <= width + roundingError) {
            ticks.push_back({x, labelOf(range, i, graph_width, firstLabel)});
            // Stays true past short ticks, until the first one with a text has been added.
            firstLabel = firstLabel && ticks.back().label.isEmpty();
        }
        ++i;
    }
    return ticks;
}

std::vector<double> TimeAxis::ofStrip(const GraphRange& range, double width)
{
    std::vector<double> ticks;
    for (int i = 0; const double share : shares(range)) {
        if (showsOnStrip(range, i++))
            ticks.push_back(share * width);
    }
    return ticks;
}

} // namespace lumo
