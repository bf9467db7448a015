/*
 * Accepts TCP connections and keeps a `Peer` for each until it has disconnected. A peer queues its
 * output as pieces, sends the first at once if it is idle and the others one per turn of a zero
 * timer; a close waits for the end of that queue.
 */
#include "box/net/Listener.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <stdexcept>

namespace lumo::box {

void Peer::write(const QByteArray& bytes, int pieceSize)
{
    if (closing_)
        return;
    // 5 bytes by 2 leave as 2, 2 and 1. Empty bytes make this 0, but then the loop does not start.
    const qsizetype size = pieceSize > 0 ? pieceSize : bytes.size();
    for (qsizetype start = 0; start < bytes.size(); start += size)
        pieces_.push_back(bytes.mid(start, size));
    if (!pieceTimer_.running())
        writeNextPiece();
}

void Peer::close()
{
    closing_ = true;
    if (!pieceTimer_.running())
        writeNextPiece();
}

void Peer::writeNextPiece()
{
    if (socket_.state() != QAbstractSocket::ConnectedState)
        return;
    if (!pieces_.empty()) {
        socket_.write(pieces_.front());
        // Without this, Qt could join the piece with the next one in its buffer.
        socket_.flush();
        pieces_.pop_front();
    }
    if (!pieces_.empty())
        pieceTimer_.restart();
    else if (closing_)
        socket_.disconnectFromHost();
}

Listener::Listener(quint16 port) : server_(std::make_unique<QTcpServer>()), port_(port)
{
    setAccepting(true);
    QObject::connect(server_.get(), &QTcpServer::newConnection, &receiver_, [this] {
        while (QTcpSocket* socket = server_->nextPendingConnection())
            accept(*socket);
    });
}

Listener::~Listener() = default;

void Listener::setAccepting(bool accepting)
{
    if (!accepting) {
        server_->close();
    } else if (!server_->isListening()) {
        if (!server_->listen(QHostAddress::LocalHost, port_))
            throw std::runtime_error(QString("Port %1: %2").arg(port_).arg(server_->errorString()).toStdString());
        // Kept so that a port picked by the system is still the same when listening resumes.
        port_ = server_->serverPort();
    }
}

void Listener::closeAll()
{
    for (Peer& peer : peers_)
        peer.close();
}

void Listener::accept(QTcpSocket& socket)
{
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const auto peer = peers_.emplace(peers_.end(), socket);
    QObject::connect(&socket, &QTcpSocket::readyRead, &receiver_, [this, peer, &socket] {
        peer->input += socket.readAll();
        onInput(*peer);
    });
    const auto forget = [this, peer, &socket] {
        // No `readyRead` may reach the peer once it is erased, and `onClosed` has to come before
        // that, as the servers look it up by address.
        socket.disconnect(&receiver_);
        socket.deleteLater();
        onClosed(*peer);
        peers_.erase(peer);
    };
    // Queued, because `closeAll` can disconnect a socket while it walks `peers_`, and erasing
    // there would break the loop.
    QObject::connect(&socket, &QTcpSocket::disconnected, &receiver_, forget, Qt::QueuedConnection);
    onOpened(*peer);
}

} // namespace lumo::box
