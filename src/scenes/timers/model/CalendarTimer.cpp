/*
 * Reads and writes a calendar timer's fields in its open record, where a day is stored as the
 * milliseconds of its midnight. validOn() checks only the span between `from` and `to`, and
 * skips() only the repetition, so it takes both to tell whether a timer falls on a day.
 */
#include "scenes/timers/model/CalendarTimer.h"

#include "shell/services/Dates.h"

namespace lumo {
namespace {

/// The end of the year 9999.
constexpr double latestTime = 253'402'300'800'000;

double midnightOf(QDate day)
{
    return double(Dates::midnight(day));
}

std::optional<QDate> dayAt(double time)
{
    // NaN fails this comparison too and so gives no day.
    if (std::abs(time) < latestTime)
        return Dates::dayOf(truncateToInt64(time));
    return {};
}

/// How a day stands in `param`. Weekdays count from 0, which is Sunday.
QString markOf(const QString& repetition, QDate day)
{
    // Sunday is 7 in Qt and becomes 0; the 15th of a month gives "|15|". The bars keep day 1 from
    // matching inside "|11|".
    return QString("|%1|").arg(repetition == CalendarTimer::weekly ? day.dayOfWeek() % 7 : day.day());
}

} // namespace

CalendarTimer CalendarTimer::fresh(double ID, QDate day)
{
    CalendarTimer timer;
    timer.set("ID", ID);
    timer.set("t_name", QString());
    timer.setTime(0, 0);
    timer.set("type", QString(once));
    timer.set("mode", QString("p|a|v"));
    timer.set("from", midnightOf(day));
    timer.setLastDay(day);
    timer.set("activ", true);
    return timer;
}

std::optional<QDate> CalendarTimer::firstDay() const
{
    return dayAt(number("from"));
}

std::optional<QDate> CalendarTimer::lastDay() const
{
    // Both 0 and NaN mean no end; without this test, 0 would read as a day around the start of
    // 1970.
    return number("to") == 0 ? std::nullopt : dayAt(number("to"));
}

bool CalendarTimer::validOn(qint64 midnight) const
{
    const double to = number("to");
    // Both end days count as valid. A comparison with NaN is false, so a bound that is NaN leaves
    // its side open.
    const bool notYet = double(midnight) < number("from");
    const bool over = to != 0 && double(midnight) > to;
    return !notYet && !over;
}

bool CalendarTimer::skips(QDate day) const
{
    return repeats() && !text("param").contains(markOf(type(), day));
}

void CalendarTimer::setTime(int hours, int minutes)
{
    set("hours", hours);
    set("minutes", minutes);
    set("time", hours * 60.0 + minutes);
}

void CalendarTimer::setLastDay(std::optional<QDate> day)
{
    set("to", day ? midnightOf(*day) : NaN);
}

void CalendarTimer::setRepetition(const QString& repetition, QDate day)
{
    set("type", repetition);
    // repeats() reads the `type` just set. Weekly on a Wednesday stores "|3|", while `once` leaves
    // `from` as it is.
    if (repeats()) {
        set("param", markOf(repetition, day));
        set("from", midnightOf(day));
        setLastDay({});
    } else {
        set("param", QString());
        setLastDay(day);
    }
}

} // namespace lumo
