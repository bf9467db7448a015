#pragma once

#include "platform/Clock.h"

#include <list>

namespace lumo::box {

/// Things to do later on the clock. What is still to come is dropped with the agenda.
class Agenda {
public:
    void after(qint64 ms, std::function<void()> task);
    void every(qint64 ms, std::function<void()> task);
    void clear() { timers_.clear(); }

private:
    std::list<std::optional<Timer>> timers_;
};

} // namespace lumo::box
