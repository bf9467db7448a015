#pragma once

#include "scenes/timers/model/TimerRecord.h"

namespace lumo {

/// One action of a week timer. Its `days` are the weekdays from 1, Monday, to 7, joined by commas.
struct WeekTimerAction : TimerRecord {
    /// Every day at midnight.
    static WeekTimerAction fresh(double ID)
    {
        WeekTimerAction action;
        action.set("ID", ID);
        action.set("t_name", QString("new"));
        action.set("days", QString("1,2,3,4,5,6,7"));
        action.set("hours", 0);
        action.set("minutes", 0);
        return action;
    }

    bool runsOn(int weekday) const
    {
        return std::ranges::any_of(list("days"), [&](const QString& day) { return wholeNumber(day) == weekday; });
    }
};

} // namespace lumo
