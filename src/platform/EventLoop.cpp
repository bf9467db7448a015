/*
 * Counts nested event scopes and lets go of the objects handed over when the outermost one ends.
 */
#include "platform/EventLoop.h"

#include <atomic>
#include <utility>
#include <vector>

namespace lumo {
namespace {

int depth = 0;
std::vector<std::shared_ptr<void>> doomed;
std::atomic<int> pendingWork = 0;

} // namespace

EventScope::EventScope()
{
    ++depth;
}

// The depth is still 1 while objects are destroyed, so a scope opened by a destructor counts as
// nested and leaves the list alone.
EventScope::~EventScope()
{
    // A destructor may doom further objects.
    while (depth == 1 && !doomed.empty())
        std::exchange(doomed, {}).clear();
    --depth;
}

void destroyAfterEvent(std::shared_ptr<void> object)
{
    doomed.push_back(std::move(object));
}

PendingWork::PendingWork()
{
    ++pendingWork;
}

PendingWork::~PendingWork()
{
    --pendingWork;
}

int PendingWork::count()
{
    return pendingWork;
}

} // namespace lumo
