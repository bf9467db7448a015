#pragma once

#include "box/house/Agenda.h"
#include "box/net/Http.h"
#include "box/net/Listener.h"

#include <map>
#include <vector>

namespace lumo::box {

/// For example `{HttpFault::Status, 503}`. Whatever the fault, the request is recorded. The first four keep it from
/// its service; under the others the service acts and only its answer suffers.
struct HttpFault {
    enum Kind {
        Silence, ///< No answer until `releaseHeld`.
        Close,   ///< The connection is closed without an answer.
        Status,  ///< The error status `amount`, or 500.
        Garbage, ///< Status 200 with a body that is neither XML nor a picture.
        Cut,     ///< Half of the body, then the connection is closed.
        Stall,   ///< Half of the body, and the rest not until `releaseHeld`.
        Late,    ///< The answer comes `amount` milliseconds later.
        Split,   ///< The answer comes in pieces of `amount` bytes.
        None,
    };

    Kind kind = None;
    int amount = 0;
};

/// A small HTTP/1.1 server with keep-alive. Wherever it takes a path, a final "*" stands for any rest, and the longest
/// match wins.
class HttpServer {
public:
    using Handler = std::function<Reply(const Request&)>;

    explicit HttpServer(quint16 port);

    quint16 port() const { return listener_.port(); }

    /// Replaces the path's handler, if it has one.
    void route(const QString& path, Handler handler) { routes_[path] = std::move(handler); }
    /// Gives the same answer to every request for the path.
    void serve(const QString& path, const Reply& reply);
    void protect(const QString& path, const Login& login) { logins_[path] = login; }
    void clearRoutes();

    void setFault(const QString& path, HttpFault fault) { faults_[path] = fault; }
    void clearFaults() { faults_.clear(); }
    /// While it refuses, the server looks switched off.
    void setRefusing(bool refusing);

    /// The requests that are left waiting on purpose.
    int heldRequests() const { return int(held_.size()); }
    /// Answers them all now, oldest first.
    void releaseHeld();

    const std::vector<Request>& record() const { return record_; }
    std::vector<Request> record(const QString& path) const;
    void clearRecord() { record_.clear(); }
    int connectionsSoFar() const { return connectionsSoFar_; }

private:
    struct Held {
        Peer* peer;
        std::function<void()> finish;
    };

    void receive(Peer& peer, const Request& request);
    Reply replyTo(const Request& request) const;
    void send(Peer& peer, const Reply& reply, HttpFault fault);
    /// Gives the number under which `release` finds it.
    int hold(Peer& peer, std::function<void()> finish);
    void release(int number);

    std::map<QString, Handler> routes_;
    std::map<QString, Login> logins_;
    std::map<QString, HttpFault> faults_;
    std::vector<Request> record_;
    std::map<int, Held> held_;
    int heldSoFar_ = 0;
    int connectionsSoFar_ = 0;
    Agenda lateAnswers_;
    Listener listener_;
};

} // namespace lumo::box
