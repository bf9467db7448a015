#pragma once

#include "shell/services/Drawing.h"
#include "shell/services/State.h"

namespace lumo {

/// An input element of the timer editors. Its origin is the middle of its left edge, and its label stands above it.
class TimerField : public Node {
public:
    static constexpr double rowHeight = 40;

    /// Makes the field usable or greys it, and ends any selection.
    virtual void setState(bool on) = 0;
    /// Ends the selection of a part, or the typing.
    virtual void unselect() {}
    virtual void deleteListener() { setTouchable(false); }

    /// It reacts to touch. Setting this repaints nothing.
    bool actif = true;

protected:
    /// Where a field with a label starts to draw, which puts it in line with the time field, and how wide it may be.
    static constexpr double indent = 5;
    static constexpr double rowWidth = 376;

    static constexpr QRectF slot(double x, double width) { return {x, -rowHeight / 2, width, rowHeight}; }

    Text& addFieldLabel(const QString& text)
    {
        return addLabel(*this, "mcLabel", {indent + 2, -rowHeight / 2 - 22, rowWidth, 20}, {Look::smallText}, text);
    }
};

} // namespace lumo
