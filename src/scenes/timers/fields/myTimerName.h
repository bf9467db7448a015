#pragma once

#include "platform/TextInput.h"
#include "scenes/timers/fields/TimerField.h"

namespace lumo {

/// The name of a timer. One press starts the typing and the next ends it.
class myTimerName : public TimerField {
public:
    explicit myTimerName(const QString& label);

    void init(const QString& text) { txt.setText(text); }
    void setLabel(const QString& label) { label_.setText(label); }
    void setState(bool on) override;
    void unselect() override;

    /// Called before the press takes effect.
    CallbackSlot<> f_onPress;
    /// The whole text, whenever it has been typed in.
    CallbackSlot<const QString&> f_onChange;

    /// It has the keyboard.
    bool select = false;

private:
    TextInput& addBox();
    void press();
    void setColor(State state);

    Text& label_;
    TextInput& txt;
};

} // namespace lumo
