#pragma once

#include <memory>

namespace lumo {

/// Brackets one event (a touch, a tick, an answer). Whatever the platform layer calls back runs inside one.
class EventScope {
public:
    EventScope();
    ~EventScope();
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;
};

/// Keeps an object until the running event (or else the next) has ended, so that a handler may drop its own sender.
void destroyAfterEvent(std::shared_ptr<void> object);

/// Held while something is under way outside the main thread (a connection attempt, a request, a decoding).
/// Whoever drives the virtual clock lets these finish before moving it on.
class PendingWork {
public:
    PendingWork();
    ~PendingWork();
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;

    static int count();
};

} // namespace lumo
