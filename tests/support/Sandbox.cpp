#include "support/Sandbox.h"

#include "connections/myConnections.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/HttpRequest.h"
#include "platform/SaveDialog.h"
#include "scenes/model/mySceneFunction.h"
#include "shell/services/Globals.h"
#include "shell/services/Txt.h"
#include "shell/services/codeCouleur.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

namespace lumo {
namespace {

bool runWaitingEvents()
{
    const bool busy = QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const EventScope destroysWhatWasRemovedOutsideAnEvent;
    return busy;
}

/// Qt does its HTTP on threads of its own. The count of held requests cannot tell whether one of them is about to pass
/// on half an answer or to close a cancelled request's connection, but the kernel knows who is waiting for a core.
bool anotherThreadIsAwake()
{
    const QDir threads("/proc/self/task");
    int awake = 0;
    for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(threads.filePath(thread + "/stat"));
        if (status.open(QIODevice::ReadOnly) && !status.readAll().contains(") S "))
            ++awake;
    }
    return awake > 1;
}

} // namespace

QDateTime Sandbox::startTime()
{
    return {QDate(2025, 3, 12), QTime(10, 30)};
}

Sandbox::Sandbox()
{
    qputenv("XDG_DATA_HOME", folder_.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", folder_.filePath("config").toUtf8());
    Clock::useVirtual(startTime().toMSecsSinceEpoch());
    resetSharedState();
}

Sandbox::~Sandbox()
{
    runWaitingEvents();
    resetSharedState();
    runWaitingEvents();
}

void Sandbox::resetSharedState()
{
    {
        const EventScope event;
        Globals.mcNotConnected = nullptr;
        mySceneFunction::resetSharedState();
        myConnections.close();
        SaveDialog::dismiss();
        Globals = {};
        Globals.viewTraceSyncroDB = false;
        Txt = {};
        codeCouleur = {};
    }
    // Last, because an owner that has just gone may have left a save running.
    const EventScope event;
    HttpRequest::resetSharedState();
}

void Sandbox::settle()
{
    const QDeadlineTimer patience(60'000);
    for (int quietRounds = 0; quietRounds < 2;) {
        if (patience.hasExpired())
            throw DriverError("The app does not come to rest");
        if (runWaitingEvents() || Clock::runNextTimer(Clock::ticks())) {
            quietRounds = 0;
        } else if (const int held = heldRequests();
                   PendingWork::count() > held || (held > 0 && anotherThreadIsAwake())) {
            quietRounds = 0;
            QThread::usleep(100);
        } else {
            ++quietRounds;
        }
    }
}

void Sandbox::advance(qint64 ms)
{
    const qint64 deadline = Clock::ticks() + ms;
    do {
        settle();
    } while (Clock::runNextTimer(deadline));
}

void Sandbox::advanceUntil(const std::function<bool()>& condition, qint64 limitMs)
{
    settle();
    for (qint64 waited = 0; !condition(); waited += 10) {
        if (waited >= limitMs)
            throw DriverError(QString("What was awaited did not happen within %1 ms").arg(limitMs));
        advance(10);
    }
}

} // namespace lumo
