/*
 * Tells the time and fires timers in the order in which they fall due. Starting a timer puts an
 * appointment into the scheduler's map, and arm sets one QTimer for the earliest; when it goes
 * off, fireDue works through what is due and arms again. Under virtual time the QTimer rests and
 * runNextTimer steps from appointment to appointment. The map holds bare pointers, so a timer
 * takes itself out when destroyed. Nothing here locks, so timers belong on one thread.
 */
#include "platform/Clock.h"

#include "platform/EventLoop.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>

namespace lumo {

/// All timers wait in one queue, served by a single system timer or by the virtual clock.
class Scheduler {
public:
    struct VirtualTime {
        qint64 ticks;
        // Added to the ticks this gives the date, so setting the date moves no timer: with ticks
        // at 5000 and a date of 1000000 it is 995000.
        qint64 epochOffset;
    };
    std::optional<VirtualTime> virtualTime;

    static Scheduler& instance()
    {
        // Never destroyed: timers with static lifetime still stop through it at exit.
        static auto& scheduler = *new Scheduler;
        return scheduler;
    }

    void schedule(Timer& timer, qint64 due)
    {
        // The timer must not be queued already, or its old entry would stay behind under a key
        // that nobody knows any more.
        timer.appointment_ = {due, serial_++};
        queue_.emplace(*timer.appointment_, &timer);
        arm();
    }

    void cancel(Timer& timer)
    {
        if (!timer.appointment_)
            return;
        queue_.erase(*timer.appointment_);
        timer.appointment_.reset();
        arm();
    }

    bool runNextVirtual(qint64 deadline)
    {
        const bool due = !queue_.empty() && queue_.begin()->first.first <= deadline;
        // Time never runs backwards here, even if the timer is overdue. With a timer due at 120
        // and a deadline of 200 the ticks stop at 120; if the next is due at 250 they go to 200
        // and nothing fires.
        virtualTime->ticks = std::max(virtualTime->ticks, due ? queue_.begin()->first.first : deadline);
        if (due)
            fireFirst();
        return due;
    }

    void arm()
    {
        // Timers started before the application exists just wait in the queue until a later call
        // finds it.
        if (virtualTime || queue_.empty() || !QCoreApplication::instance()) {
            if (alarm_)
                alarm_->stop();
            return;
        }
        if (!alarm_) {
            alarm_ = new QTimer(QCoreApplication::instance());
            alarm_->setSingleShot(true);
            alarm_->setTimerType(Qt::PreciseTimer);
            QObject::connect(alarm_, &QTimer::timeout, alarm_, [this] { fireDue(); });
        }
        const qint64 wait = queue_.begin()->first.first - Clock::ticks();
        // An overdue timer gives a wait of 0. A wait too long for an int is cut short; fireDue
        // then finds nothing due and arms again.
        alarm_->start(static_cast<int>(std::clamp<qint64>(wait, 0, std::numeric_limits<int>::max())));
    }

private:
    /// Timers started from here wait for the next turn, so that input and sockets are never starved.
    void fireDue()
    {
        // Appointments compare by due time, then by serial. One made during this loop has a due
        // time and a serial no smaller than these, so it is not below the limit and the loop ends.
        const Timer::Appointment limit{Clock::ticks(), serial_};
        while (!queue_.empty() && queue_.begin()->first < limit)
            fireFirst();
        arm();
    }

    void fireFirst()
    {
        // Both are copied, because cancel erases the entry they come from.
        const auto [appointment, timer] = *queue_.begin();
        cancel(*timer);
        if (timer->mode_ == Timer::Repeating) {
            // A late timer keeps its beat if it can, but never catches up in a burst.
            const qint64 period = std::max<qint64>(timer->period_, 1);
            const qint64 onBeat = appointment.first + period;
            // With a period of 100 and a due time of 1000, firing at 1030 gives 1100 next, but
            // firing at 1250 gives 1350. It is queued before the tick runs, so the tick can still
            // stop or restart it.
            schedule(*timer, onBeat > Clock::ticks() ? onBeat : Clock::ticks() + period);
        }
        if (timer->count_ < std::numeric_limits<int>::max())
            ++timer->count_;

        const EventScope event;
        // The tick may destroy its timer and the function with it, so a copy runs and the timer is
        // not touched afterwards.
        const auto tick = timer->tick_;
        tick();
    }

    std::map<Timer::Appointment, Timer*> queue_;
    quint64 serial_ = 0;
    QPointer<QTimer> alarm_;
};

qint64 Clock::now()
{
    const auto& time = Scheduler::instance().virtualTime;
    return time ? time->ticks + time->epochOffset : QDateTime::currentMSecsSinceEpoch();
}

QDateTime Clock::localNow()
{
    return QDateTime::fromMSecsSinceEpoch(now());
}

qint64 Clock::ticks()
{
    using namespace std::chrono;
    const auto& time = Scheduler::instance().virtualTime;
    return time ? time->ticks : duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

double Clock::stopwatch()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void Clock::useVirtual(qint64 now)
{
    // The ticks carry on from their present value, so timers already queued keep their remaining
    // time.
    Scheduler::instance().virtualTime = {ticks(), now - ticks()};
    Scheduler::instance().arm();
}

void Clock::useReal()
{
    Scheduler::instance().virtualTime.reset();
    Scheduler::instance().arm();
}

bool Clock::runNextTimer(qint64 deadline)
{
    return Scheduler::instance().virtualTime && Scheduler::instance().runNextVirtual(deadline);
}

void Clock::skipVirtual(qint64 ms)
{
    if (auto& time = Scheduler::instance().virtualTime)
        time->ticks += ms;
}

void Clock::setVirtualNow(qint64 now)
{
    if (auto& time = Scheduler::instance().virtualTime)
        time->epochOffset = now - time->ticks;
}

Timer::Timer(qint64 periodMs, std::function<void()> tick, Mode mode)
    : period_(periodMs), tick_(std::move(tick)), mode_(mode)
{
}

Timer::~Timer()
{
    stop();
}

void Timer::start()
{
    if (!running())
        restart();
}

void Timer::restart()
{
    restart(period_);
}

void Timer::restart(qint64 periodMs)
{
    // Periods come from project data too; a century is as good as never and cannot overflow.
    constexpr qint64 century = 100LL * 365 * 24 * 3600 * 1000;
    // This takes the old appointment out of the queue before schedule overwrites it; for a resting
    // timer it does nothing.
    stop();
    period_ = std::clamp<qint64>(periodMs, 0, century);
    count_ = 0;
    Scheduler::instance().schedule(*this, Clock::ticks() + period_);
}

void Timer::stop()
{
    Scheduler::instance().cancel(*this);
}

} // namespace lumo
