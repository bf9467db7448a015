#pragma once

#include "scenes/timers/model/CalendarTimer.h"
#include "shell/services/Drawing.h"
#include "shell/services/State.h"

namespace lumo {

/// One day of the calendar with its timers. Its origin is its top left corner.
class myAffDay : public Node {
public:
    static constexpr QSizeF size{125, 82};

    /// `inMonth`: the day lies in the shown month and is not past.
    myAffDay(QDate date, bool inMonth, bool today);

    void setColor(State state);
    /// Lists a timer below the others, dimmed when it skips this day.
    void setTimer(const std::shared_ptr<CalendarTimer>& record, bool firstDay);

    const QDate cDate;
    /// How it is painted while it is not selected.
    const State etat;
    bool select = false;
    /// All its timers, also those for which it has no room.
    CalendarTimers timer;

private:
    Node& addParts();

    Node& mcTimerList;
};

} // namespace lumo
