#pragma once

#include <QDateTime>

#include <functional>
#include <optional>

namespace lumo {

/// The one source of time. It is the real clock unless a test has replaced it by the virtual one.
namespace Clock {

/// Milliseconds since the Unix epoch. The device's date can be set, so this may jump.
qint64 now();
/// The same moment in the device's time zone.
QDateTime localNow();
/// Milliseconds that only ever go forward; timers run on these.
qint64 ticks();
/// Real milliseconds, also under the virtual clock: for cutting long work into slices.
double stopwatch();

/// From here on time stands still at `now` until it is moved by `runNextTimer`.
void useVirtual(qint64 now);
void useReal();
/// Moves the virtual clock to the earliest timer due by `deadline` (in ticks) and fires it.
/// Without such a timer it moves to the deadline and answers false.
bool runNextTimer(qint64 deadline);
/// Moves the virtual clock on and fires nothing, as if the process had been stopped for so long. Each timer that has
/// become due then fires once.
void skipVirtual(qint64 ms);
/// Sets the virtual date without touching any timer, as a time server does.
void setVirtualNow(qint64 now);

} // namespace Clock

/// A timer of the clock. It stops when it is destroyed, which its own tick may do.
class Timer {
public:
    enum Mode { Repeating, Once };

    /// A `Once` timer of period 0 fires as soon as the events that are waiting have been handled.
    Timer(qint64 periodMs, std::function<void()> tick, Mode mode = Repeating);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Does nothing while the timer runs.
    void start();
    /// The next tick comes one full period from now.
    void restart();
    void restart(qint64 periodMs);
    void stop();

    bool running() const { return appointment_.has_value(); }
    qint64 period() const { return period_; }
    /// The ticks since the timer was last started, the running one included.
    int currentCount() const { return count_; }

private:
    friend class Scheduler;

    /// The due time, and a serial number that keeps timers of the same due time in the order of their start.
    using Appointment = std::pair<qint64, quint64>;

    qint64 period_;
    std::function<void()> tick_;
    Mode mode_;
    int count_ = 0;
    std::optional<Appointment> appointment_;
};

} // namespace lumo
