#pragma once

#include "platform/Node.h"
#include "scenes/timers/model/CalendarTimer.h"

namespace lumo {

/// One line of a day in the calendar: the time and the name of a timer. Its origin is its top left corner.
class myTimerDay : public Node {
public:
    static constexpr QSizeF size{103, 15};

    myTimerDay(const CalendarTimer& timer, bool firstDay);

    const bool actif;
};

} // namespace lumo
