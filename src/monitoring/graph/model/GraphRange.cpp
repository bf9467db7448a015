/*
 * Works out the calendar range that a graph asks for and words ranges and zoom windows for
 * display. The constructor sets firstDay first, as the limits and the later calls of neighbour,
 * ownDay and text build on it. Ends are exclusive, so the wording goes by the last moment or day
 * inside.
 */
#include "monitoring/graph/model/GraphRange.h"

#include "platform/Numbers.h"
#include "shell/services/Dates.h"
#include "shell/services/Figures.h"
#include "shell/services/Globals.h"

#include <algorithm>

namespace lumo {
namespace {

QString dateText(qint64 time)
{
    return Globals.SetDateFormat(time, DateFormat::date_small_2);
}

QDate firstDayOf(RangeType type, QDate day)
{
    // Indexed by RangeType, so the entries must stand in the order of the enum, as in neighbour.
    const QDate firstDays[] = {day, Dates::mondayOf(day), Dates::firstOfMonth(day), {day.year(), 1, 1}};
    return firstDays[static_cast<size_t>(type)];
}

} // namespace

qint64 TimeSpan::timeAt(double share) const
{
    return from + truncateToInt64(roundHalfUp(share * length()));
}

GraphRange::GraphRange(RangeType type, QDate day) : dt_type(type), firstDay(firstDayOf(type, day))
{
    if (type == RangeType::day || type == RangeType::week) {
        // Counts back from midnight of the day asked for: a Wednesday lies two days after its
        // Monday, so the week starts 48 hours earlier. For a single day the difference is 0.
        from = Dates::midnight(day) - firstDay.daysTo(day) * Dates::dayMs;
        to = from + firstDay.daysTo(neighbour(1)) * Dates::dayMs;
    } else {
        from = Dates::midnight(firstDay);
        to = Dates::midnight(neighbour(1));
    }
}

QDate GraphRange::neighbour(int steps) const
{
    // Months and years step from a firstDay that is the first of a month, so no step is cut short
    // by a shorter month.
    const QDate days[] = {firstDay.addDays(steps), firstDay.addDays(7 * steps), firstDay.addMonths(steps),
                          firstDay.addYears(steps)};
    return days[static_cast<size_t>(dt_type)];
}

QDate GraphRange::ownDay(qint64 time) const
{
    // For the week of 6 to 12 March the end is midnight on the 13th, which is held to the 12th.
    return std::clamp(Dates::dayOf(time), firstDay, neighbour(1).addDays(-1));
}

QString GraphRange::text() const
{
    switch (dt_type) {
    case RangeType::day:
        return Globals.SetDateFormat(from, DateFormat::date);
    case RangeType::week: {
        const QDate sunday = firstDay.addDays(6);
        // The first day names its month only when the week runs into another: "27.2 - 5.3.2023",
        // but "6 - 12.3.2023".
        const QString month = sunday.month() == firstDay.month() ? "" : '.' + QString::number(firstDay.month());
        return QString::number(firstDay.day()) + month + " - " + dateText(Dates::midnight(sunday));
    }
    case RangeType::month:
        return monthText(firstDay);
    case RangeType::year:
        return QString::number(firstDay.year());
    }
    return {};
}

QString windowText(TimeSpan window)
{
    // The end is exclusive, so a window that closes at midnight is named by the day before.
    const qint64 last = window.to - 1;
    const auto secondOfDay = [](qint64 time) { return Dates::clockOf(time).msecsSinceStartOfDay() / Dates::secondMs; };
    if (secondOfDay(window.from) != 0 || secondOfDay(last - 1) != Dates::dayMs / Dates::secondMs - 1)
        return secondsText(window.from, last);

    const QDate firstDay = Dates::dayOf(window.from);
    const QDate lastDay = Dates::dayOf(last);
    // From the 1st to the last of the same month, such as 1 to 31 March, the window goes by the
    // month's name.
    if (firstDay.day() == 1 && lastDay == firstDay.addMonths(1).addDays(-1))
        return monthText(firstDay);
    return dateText(window.from) + (lastDay == firstDay ? "" : " - " + dateText(last));
}

QString secondsText(qint64 first, qint64 last)
{
    const auto clock = [](qint64 time) { return Globals.setHoursFormat(time, HoursFormat::seconds); };
    const QString lastDate = Dates::dayOf(last) == Dates::dayOf(first) ? "" : dateText(last) + ' ';
    return dateText(first) + ' ' + clock(first) + " - " + lastDate + clock(last);
}

} // namespace lumo
