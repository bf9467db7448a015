#pragma once

#include "scenes/timers/model/TimerRecord.h"

#include <QDate>

#include <memory>

namespace lumo {

/// One timer of the calendar. Its `from` and `to` are local midnights, and its `param` lists the days on which it
/// repeats between bars: "|1|3|" is Monday and Wednesday, or the 1st and the 3rd.
struct CalendarTimer : TimerRecord {
    // The values of `type`.
    static constexpr auto once = "u";
    static constexpr auto weekly = "w";
    static constexpr auto monthly = "m";

    /// Switched on, without a name, once at midnight of that day.
    static CalendarTimer fresh(double ID, QDate day);

    QString type() const { return text("type"); }
    bool repeats() const { return type() == weekly || type() == monthly; }
    bool activ() const { return flag("activ"); }
    /// The minutes after midnight; 0 when they are no number.
    double time() const { return numberOr(number("time"), 0); }
    /// The day of `from`; none when that is no time.
    std::optional<QDate> firstDay() const;
    /// None for a timer without end.
    std::optional<QDate> lastDay() const;

    /// `midnight` is the first moment of a day.
    bool validOn(qint64 midnight) const;
    bool startsOn(qint64 midnight) const { return number("from") == double(midnight); }
    /// It repeats, but not on this weekday or day of the month.
    bool skips(QDate day) const;

    void setTime(int hours, int minutes);
    void setLastDay(std::optional<QDate> day);
    /// Starts a repetition afresh on that day and without end; `once` ends the timer there.
    void setRepetition(const QString& repetition, QDate day);
};

/// A timer is shared between all the days that it falls on, and edited in place.
using CalendarTimers = std::vector<std::shared_ptr<CalendarTimer>>;

} // namespace lumo
