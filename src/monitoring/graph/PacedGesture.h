#pragma once

#include "platform/Clock.h"
#include "platform/Touch.h"

namespace lumo {

/// Follows the finger at a slow, even pace instead of at every movement, until it is released anywhere.
class PacedGesture {
public:
    PacedGesture();

    void begin(std::function<void()> tick, std::function<void(Release)> end);
    /// Ends it without a call.
    void abandon();
    /// Whether the last gesture has lasted for a tick.
    bool ticked() const { return ticked_; }

private:
    std::function<void()> tick_;
    bool ticked_ = false;
    Timer timer_;
    Subscription release_;
};

} // namespace lumo
