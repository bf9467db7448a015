/*
 * Converts between epoch milliseconds and local days and clock times, and lays out the weeks of a
 * month.
 */
#include "shell/services/Dates.h"

#include "platform/Clock.h"

#include <algorithm>

namespace lumo {
namespace {

qint64 offsetAt(qint64 time)
{
    return QDateTime::fromMSecsSinceEpoch(time).offsetFromUtc() * Dates::secondMs;
}

} // namespace

QDate Dates::dayOf(qint64 time)
{
    return QDateTime::fromMSecsSinceEpoch(time).date();
}

QTime Dates::clockOf(qint64 time)
{
    return QDateTime::fromMSecsSinceEpoch(time).time();
}

QDate Dates::today()
{
    return dayOf(Clock::now());
}

qint64 Dates::at(QDate day, QTime clock)
{
    // QDateTime leaves open what becomes of a skipped or repeated time, so both offsets near the day are tried.
    const qint64 shown = QDateTime(day, clock, Qt::UTC).toMSecsSinceEpoch();
    // Say the offset goes from +1 to +2 hours at 02:00 and 02:30 is asked for. The candidates are
    // 01:30 and 00:30 UTC. The early one shows 01:30, too soon, so the late one is taken, which
    // shows 03:30.
    const auto [early, late] = std::minmax({shown - offsetAt(shown - dayMs), shown - offsetAt(shown + dayMs)});
    return early + offsetAt(early) >= shown ? early : late;
}

qint64 Dates::midnight(QDate day)
{
    return at(day, QTime(0, 0));
}

QDate Dates::mondayOf(QDate day)
{
    return day.addDays(1 - day.dayOfWeek());
}

QDate Dates::firstOfMonth(QDate day)
{
    return day.addDays(1 - day.day());
}

std::vector<QDate> Dates::monthGrid(QDate day)
{
    const QDate first = firstOfMonth(day);
    // Six days past the first of the next month, mondayOf finds the first Monday not before that
    // date, which is the exclusive end of the grid.
    const QDate end = mondayOf(first.addMonths(1).addDays(6));
    std::vector<QDate> days;
    for (QDate next = mondayOf(first); next < end; next = next.addDays(1))
        days.push_back(next);
    return days;
}

} // namespace lumo
