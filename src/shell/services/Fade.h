#pragma once

#include "platform/Clock.h"
#include "platform/Node.h"

namespace lumo {

/// Fades a panel in and out in four steps. A fade that is turned round goes on from the opacity it has reached.
class Fade {
public:
    /// The panel starts closed and hidden.
    explicit Fade(Node& panel);

    /// Called at every step. Only the card fades: its content shows (true) once it is fully open.
    CallbackSlot<bool> onStep;
    /// A fade-out has ended and the panel is hidden.
    CallbackSlot<> onClosed;

    void open();
    void openAtOnce();
    /// Answers false when the panel was hidden anyway: it is then closed at once, and `onClosed` is not called.
    bool close();
    /// Closed and hidden at once.
    void reset();

    /// Open or opening.
    bool isOpen() const { return open_; }
    bool running() const { return timer_.running(); }

private:
    void step();

    Node& panel_;
    Timer timer_;
    bool open_ = false;
    int level_ = 0;
};

} // namespace lumo
