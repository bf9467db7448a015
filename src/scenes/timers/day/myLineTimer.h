#pragma once

#include "platform/Node.h"
#include "scenes/timers/model/CalendarTimer.h"
#include "shell/services/State.h"

namespace lumo {

/// One timer in the list of the day editor. Its origin is its top left corner.
class myLineTimer : public Node {
public:
    static constexpr QSizeF size{222, 40};

    /// It is dimmed when the timer skips that day.
    myLineTimer(std::shared_ptr<CalendarTimer> record, QDate day);

    /// `select` or `unselect`.
    void setColor(State state);

    const std::shared_ptr<CalendarTimer> param;
    const bool actif;
    bool select = false;
};

} // namespace lumo
