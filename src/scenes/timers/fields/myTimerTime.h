#pragma once

#include "scenes/timers/fields/SteppedField.h"

namespace lumo {

/// The hours and the minutes of a timer. Each goes round by itself. It is not usable until it is made so.
class myTimerTime : public SteppedField {
public:
    myTimerTime();

    /// Shows a time, with no box selected. It neither reports nor repaints.
    void init(int hours, int minutes);
    void setState(bool on) override;
    void unselect() override { rest(State::unselect); }

    /// A box has been pressed.
    CallbackSlot<> f_onPress;
    /// The hours and the minutes after a step.
    CallbackSlot<int, int> f_onChange;

    int Hours = 0;
    int Minutes = 0;

private:
    void setColor(State state) override;
    void boxPressed() override { f_onPress(); }
    void step(State box, int direction) override;
    void showTime();

    Text& hoursText_;
    Text& minutesText_;
};

} // namespace lumo
