#pragma once

#include "platform/Clock.h"
#include "platform/Touch.h"
#include "scenes/timers/fields/TimerField.h"

namespace lumo {

/// A sliding switch, around its origin. It is no toggle: it is on while the finger is on its right half.
class myBtnOnOff : public TimerField {
public:
    myBtnOnOff();

    /// Unlike that of the other fields, this sets what the switch shows. It reports nothing.
    void setState(bool on) override;

    /// Called whenever the finger changes the state, and once more at the release.
    CallbackSlot<bool> f_onPress;

    bool etat = false;

private:
    Node& addParts();
    void press();
    void follow();
    void release(Release release);
    void moveKnob(double x);

    Node& mcBtn;
    Timer follow_;
    Subscription release_;
};

} // namespace lumo
