#pragma once

#include "platform/Signal.h"

#include <QPointF>

namespace lumo {

/// The end of a gesture. Every press has one: also when the touch is cancelled, the window is lost or the app goes to
/// the background. Such a release is `cancelled`, and is never a tap.
struct Release {
    bool cancelled = false;
};

/// The finger (the first one only) or the mouse, wherever on the screen it is.
class Touch {
public:
    /// Where it is, or last was, in screen coordinates.
    static QPointF position();
    static bool isDown();

    /// Called after the pressed node and its ancestors.
    static Subscription onPress(std::function<void()> listener);
    /// Called while it is down.
    static Subscription onMove(std::function<void()> listener);
    static Subscription onRelease(std::function<void(Release)> listener);
    static Subscription onNextRelease(std::function<void(Release)> listener);

private:
    friend class Screen;

    static void place(QPointF position);
    static void begin(const std::function<void()>& deliver);
    static void end(Release release);
};

} // namespace lumo
