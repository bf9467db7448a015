/*
 * Keeps a running timer in a list for each task.
 */
#include "box/house/Agenda.h"

namespace lumo::box {

void Agenda::after(qint64 ms, std::function<void()> task)
{
    const auto entry = timers_.emplace(timers_.end());
    const auto run = [this, entry, task = std::move(task)] {
        // Erasing the entry may destroy this closure along with its timer, so the task is copied
        // out first.
        const auto survivor = task;
        timers_.erase(entry);
        survivor();
    };
    entry->emplace(ms, run, Timer::Once).start();
}

void Agenda::every(qint64 ms, std::function<void()> task)
{
    timers_.emplace_back().emplace(ms, std::move(task)).start();
}

} // namespace lumo::box
