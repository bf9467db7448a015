#pragma once

#include "platform/TextInput.h"
#include "scenes/timers/model/WeekTimerAction.h"
#include "shell/services/State.h"

#include <array>

namespace lumo {

/// One action of a week timer, edited in place. Its origin is its top left corner.
class myLineTimerWeek : public Node {
public:
    static constexpr QSizeF size{420, 40};
    static constexpr QRectF timeColumn{18, 0, 50, size.height()};
    static constexpr QRectF nameColumn{75, 0, 133, size.height()};
    static constexpr int weekdays = 7;
    /// The column of a weekday, from 1 for Monday.
    static constexpr QRectF dayColumn(int weekday) { return {210.0 + 28 * (weekday - 1), 0, 28, size.height()}; }

    explicit myLineTimerWeek(const WeekTimerAction& action);

    void setParam(const WeekTimerAction& action);
    /// Writes what the row shows into the action.
    void getParam(WeekTimerAction& action) const;
    /// `select`, `unselect`, or `inactif` while the week timer is off.
    void setColor(State state);

    int hours() const { return hours_; }
    int minutes() const { return minutes_; }
    void setTime(int hours, int minutes);
    /// Toggles the weekday whose column lies at x; false when there is none.
    bool toggleDayAt(double x);

    /// Its place in the list.
    size_t n = 0;
    bool select = false;

private:
    Text& addTime();

    Text& timeText_;
    std::array<Node*, weekdays> marks_{};
    int hours_ = 0;
    int minutes_ = 0;

public:
    TextInput& nameInput;
};

} // namespace lumo
