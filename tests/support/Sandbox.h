#pragma once

#include <QDateTime>
#include <QTemporaryDir>

#include <functional>
#include <stdexcept>

namespace lumo {

/// What the driver throws when the app is not in the state that its caller expects.
struct DriverError : std::runtime_error {
    explicit DriverError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

/// A world of its own for one test: empty storage, fresh shared state and the virtual clock. Sockets and files are
/// real. It has to be made before, and outlive, everything that runs in it.
class Sandbox {
public:
    /// Where the virtual clock starts: Wednesday 12 March 2025, 10:30 in the morning.
    static QDateTime startTime();

    Sandbox();
    virtual ~Sandbox();

    /// Runs what can run without time passing: events, answers over the loopback, decodings, timers of period 0.
    void settle();
    /// Lets virtual time pass, settling after every timer that fires.
    void advance(qint64 ms);
    /// Advances in steps of 10 ms until the condition holds; throws when it has not within the limit.
    void advanceUntil(const std::function<bool()>& condition, qint64 limitMs = 60'000);

    /// Puts every piece of shared state back as a new process finds it. The storage stays.
    void resetSharedState();

    /// A folder that goes with the sandbox; the app's storage directory lies inside it.
    QString path() const { return folder_.path(); }

    /// How many requests a server is leaving unanswered on purpose, so that `settle` does not wait for those.
    std::function<int()> heldRequests = [] { return 0; };

private:
    QTemporaryDir folder_;
};

} // namespace lumo
