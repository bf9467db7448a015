#pragma once

#include "controls/buttons/myBtnCmd.h"
#include "scenes/panel/myBtnCommand.h"

namespace lumo {

/// What the scene editor offers for the selected step, around its origin: its delay and its removal.
class RowTools : public Node {
public:
    RowTools();

    /// With -1 or 1, at the press and again for as long as it is held.
    CallbackSlot<int> onDelay;
    CallbackSlot<> onDelete;

    void setText();
    /// Shows the tools.
    void showDelay(const QString& text);
    /// While Shift is lit, the steps that follow move along.
    bool shifting() const { return btnShift.select; }
    void unlightShift() { btnShift.setColor(State::unselect); }

private:
    Text& addDelayDisplay();
    void addDelayButton(std::string name, const QString& caption, double x, int direction);

    Text& delay_;
    myBtnCmd& btnShift;
    myBtnCommand& btnDelete;
};

} // namespace lumo
