#pragma once

#include "platform/Clock.h"

#include <QByteArray>
#include <QObject>

#include <deque>
#include <list>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace lumo::box {

/// One accepted connection.
class Peer {
public:
    explicit Peer(QTcpSocket& socket) : socket_(socket) {}

    /// With a `pieceSize` the bytes leave in pieces that a client in this process reads one by one.
    void write(const QByteArray& bytes, int pieceSize = 0);
    /// Closes once all that was written has left.
    void close();

    /// Received and not yet taken.
    QByteArray input;

private:
    void writeNextPiece();

    QTcpSocket& socket_;
    std::deque<QByteArray> pieces_;
    bool closing_ = false;
    Timer pieceTimer_{0, [this] { writeNextPiece(); }, Timer::Once};
};

/// A TCP server on 127.0.0.1. Its callbacks come from the event loop only, never out of a call to a `Peer`.
class Listener {
public:
    /// Port 0 picks a free one. Throws `std::runtime_error` when the port is taken.
    explicit Listener(quint16 port);
    ~Listener();

    quint16 port() const { return port_; }
    /// While it does not accept, connection attempts are refused. The port stays the same.
    void setAccepting(bool accepting);
    void closeAll();

    std::function<void(Peer&)> onOpened = [](Peer&) {};
    std::function<void(Peer&)> onInput;
    std::function<void(Peer&)> onClosed;

private:
    void accept(QTcpSocket& socket);

    std::unique_ptr<QTcpServer> server_;
    quint16 port_;
    std::list<Peer> peers_;
    QObject receiver_; ///< Last, so that the sockets' signals end before anything else does.
};

} // namespace lumo::box
