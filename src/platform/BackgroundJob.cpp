#include "platform/BackgroundJob.h"

#include "platform/EventLoop.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace lumo {
namespace {

#ifdef __GLIBC__
/// One heap for all threads. With one each, every worker would keep the most that it has ever needed for a picture.
[[maybe_unused]] const int singleHeap = mallopt(M_ARENA_MAX, 1);
/// Pictures are mapped and given back whole, so that the heap never keeps the most that a burst of them needed.
[[maybe_unused]] const int picturesMapped = mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif

/// Not Qt's global pool: its image conversions wait for that one, and would do so from within our jobs.
QThreadPool& workers()
{
    static QThreadPool pool;
    [[maybe_unused]] static const bool prepared = [] {
        // One core stays free for the touch and the screen.
        pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 4));
        qAddPostRoutine([] { pool.waitForDone(); });
        return true;
    }();
    return pool;
}

} // namespace

void BackgroundJob::cancel()
{
    ticket_.reset();
    done_ = {};
}

void BackgroundJob::run(std::function<void()> work, std::function<void()> done)
{
    ticket_ = std::make_shared<BackgroundJob*>(this);
    done_ = std::move(done);

    workers().start([work = std::move(work), ticket = std::weak_ptr(ticket_), pending = std::make_shared<PendingWork>(),
                     application = QCoreApplication::instance()]() mutable {
        if (!ticket.expired())
            work();
        work = {};
        auto report = [ticket, pending = std::move(pending)] {
            if (ticket.expired())
                return;
            BackgroundJob& job = **ticket.lock();
            const EventScope event;
            job.ticket_.reset();
            std::exchange(job.done_, {})();
        };
        QMetaObject::invokeMethod(application, std::move(report), Qt::QueuedConnection);
    });
}

} // namespace lumo
