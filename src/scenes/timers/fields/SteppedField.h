#pragma once

#include "scenes/timers/fields/TimerField.h"

namespace lumo {

class myBtnCmd;

/// A row of boxes, of which the user selects one and steps it with two arrows.
class SteppedField : public TimerField {
public:
    void deleteListener() override;

protected:
    /// The arrows start at `arrowsX`. Held, they repeat at that period; 0 is never.
    SteppedField(double arrowsX, int repeatMs);

    /// Adds a box that is known by the state in which it is the selected one, and answers its text.
    Text& addBox(std::string name, const QRectF& rect, State whenSelected);
    /// Leaves no box selected, hides the arrows and paints the field.
    void rest(State look);

    virtual bool reacts() const { return actif; }
    virtual void setColor(State state) = 0;
    /// A box has been selected or deselected.
    virtual void boxPressed() = 0;
    virtual void step(State box, int direction) = 0;

    std::optional<State> selected_;

private:
    void pressBox(State box);
    void showArrows(bool shown);

    myBtnCmd& mcBtnUp;
    myBtnCmd& mcBtnDown;
};

} // namespace lumo
