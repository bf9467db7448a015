#pragma once

#include "platform/Clock.h"

namespace lumo {

/// The slow swell that shows a blind travelling.
class Pulse {
public:
    /// `show` gets an opacity between 0.1 and 1 at every tick, and 1 when the pulse stops.
    explicit Pulse(std::function<void(double opacity)> show);

    void setRunning(bool running);

private:
    std::function<void(double)> show_;
    Timer timer_;
};

} // namespace lumo
