#pragma once

#include "platform/Shape.h"
#include "shell/services/ScrollOrTap.h"

#include <limits>

namespace lumo {

/// Rows behind a window. They scroll when they are taller than it, and a tap on them is reported.
class ScrollList : public Node {
public:
    static constexpr double anyTravel = std::numeric_limits<double>::infinity();

    /// `tapTravel` is how far the finger of a tap may go.
    ScrollList(const QRectF& window, double tapTravel);

    /// Holds the rows; its origin is the window's top left while the list is at its top.
    Node& rows;
    /// In the coordinates of `rows`.
    CallbackSlot<QPointF> onTap;

    /// Says how far down the rows reach. The list stays where it is as far as that allows.
    void setExtent(double height);
    /// Removes the rows and forgets the gesture under way.
    void clear();

    void scrollToTop() { gesture_.scrollTo(0); }
    /// Scrolls the least distance that brings this band of `rows` into the window.
    void reveal(double top, double bottom);

private:
    double windowHeight_;
    ScrollOrTap gesture_;
};

} // namespace lumo
