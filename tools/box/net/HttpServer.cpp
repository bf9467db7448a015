/*
 * Answers HTTP requests from tables of handlers and logins, and spoils the answers on demand. A
 * request goes from the listener's input to `receive`, which records it and looks up its fault;
 * unless the fault stops it there, `replyTo` finds the answer and `send` writes it. What has to
 * wait becomes an entry in `held_`, which a timer or `releaseHeld` finishes, or which goes when
 * its connection closes.
 */
#include "box/net/HttpServer.h"

#include <algorithm>

namespace lumo::box {
namespace {

bool matches(const QString& pattern, const QString& path)
{
    return pattern.endsWith('*') ? path.startsWith(pattern.chopped(1)) : path == pattern;
}

template <typename T>
std::optional<T> bestMatch(const std::map<QString, T>& table, const QString& path)
{
    std::optional<T> best;
    qsizetype longest = -1;
    for (const auto& [pattern, entry] : table) {
        if (pattern == path)
            return entry;
        if (pattern.size() > longest && matches(pattern, path)) {
            best = entry;
            longest = pattern.size();
        }
    }
    return best;
}

} // namespace

HttpServer::HttpServer(quint16 port) : listener_(port)
{
    listener_.onOpened = [this](Peer&) { ++connectionsSoFar_; };
    listener_.onInput = [this](Peer& peer) {
        while (const auto request = Request::take(peer.input))
            receive(peer, *request);
    };
    listener_.onClosed = [this](Peer& peer) {
        // The listener destroys the peer right after this, and the held closures still refer to
        // it.
        std::erase_if(held_, [&](const auto& entry) { return entry.second.peer == &peer; });
    };
}

void HttpServer::serve(const QString& path, const Reply& reply)
{
    route(path, [reply](const Request&) { return reply; });
}

void HttpServer::clearRoutes()
{
    routes_.clear();
    logins_.clear();
}

void HttpServer::setRefusing(bool refusing)
{
    listener_.setAccepting(!refusing);
    if (refusing)
        listener_.closeAll();
}

std::vector<Request> HttpServer::record(const QString& path) const
{
    std::vector<Request> found;
    std::ranges::copy_if(record_, std::back_inserter(found),
                         [&](const Request& request) { return matches(path, request.path); });
    return found;
}

void HttpServer::receive(Peer& peer, const Request& request)
{
    record_.push_back(request);
    const HttpFault fault = bestMatch(faults_, request.path).value_or(HttpFault{});
    switch (fault.kind) {
    case HttpFault::Silence:
        // The handler runs only on release, so the service acts then, not now.
        hold(peer, [this, &peer, request] { send(peer, replyTo(request), {}); });
        return;
    case HttpFault::Close:
        return peer.close();
    case HttpFault::Status:
        return send(peer, Reply::error(fault.amount > 0 ? fault.amount : 500), {});
    case HttpFault::Garbage:
        return send(peer, Reply::xml(QByteArrayLiteral("<a><b =\xFF\0\xFE</a>&;")), {});
    default:
        break;
    }

    const Reply reply = replyTo(request);
    const qint64 delay = reply.delayMs + (fault.kind == HttpFault::Late ? fault.amount : 0);
    if (delay == 0)
        return send(peer, reply, fault);
    // The number allows for a timer that comes too late: if `releaseHeld` was faster or the peer
    // is gone, `release` finds nothing.
    const int number = hold(peer, [this, &peer, reply, fault] { send(peer, reply, fault); });
    lateAnswers_.after(delay, [this, number] { release(number); });
}

Reply HttpServer::replyTo(const Request& request) const
{
    // The login comes before the route, so an unknown path under it gets the challenge, not 404.
    if (const auto login = bestMatch(logins_, request.path); login && !login->admits(request))
        return login->challenge();
    const auto handler = bestMatch(routes_, request.path);
    return handler ? (*handler)(request) : Reply::error(404);
}

void HttpServer::send(Peer& peer, const Reply& reply, HttpFault fault)
{
    // A piece size of 0 would mean unsplit, hence at least 1.
    if (fault.kind != HttpFault::Cut && fault.kind != HttpFault::Stall)
        return peer.write(reply.head() + reply.body, fault.kind == HttpFault::Split ? std::max(fault.amount, 1) : 0);

    const qsizetype half = reply.body.size() / 2;
    peer.write(reply.head() + reply.body.left(half));
    if (fault.kind == HttpFault::Cut)
        peer.close();
    else
        hold(peer, [&peer, rest = reply.body.mid(half)] { peer.write(rest); });
}

int HttpServer::hold(Peer& peer, std::function<void()> finish)
{
    // Numbers rise and are not reused, so the map's order is by age.
    held_[++heldSoFar_] = {&peer, std::move(finish)};
    return heldSoFar_;
}

void HttpServer::release(int number)
{
    if (const auto entry = held_.extract(number))
        entry.mapped().finish();
}

void HttpServer::releaseHeld()
{
    // Finishing can hold again: a delayed answer with `Stall` sends its half and keeps the rest,
    // which this loop then releases too.
    while (!held_.empty())
        release(held_.begin()->first);
}

} // namespace lumo::box
