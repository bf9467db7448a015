/*
 * Holds at most one TCP connection and reports what happens on it through the client's callbacks.
 * Each `connect` replaces the connection object, and socket signals reach it through the event
 * queue, so callbacks run after the call that caused them. Closing destroys the object together
 * with its receiver, which drops reports still waiting.
 */
#include "platform/TcpClient.h"

#include "platform/DeleteLater.h"
#include "platform/EventLoop.h"
#include "platform/Loopback.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include <optional>

namespace lumo {

class TcpClient::Connection {
public:
    Connection(TcpClient& client, const QString& host, int port) : client_(client)
    {
        // Queued, so that nothing is reported from within `connect` or `write`. What is still in the queue goes with
        // the receiver.
        QObject::connect(
            socket_.get(), &QTcpSocket::connected, &receiver_, [this] { established(); }, Qt::QueuedConnection);
        QObject::connect(
            socket_.get(), &QTcpSocket::readyRead, &receiver_, [this] { read(); }, Qt::QueuedConnection);
        QObject::connect(
            socket_.get(), &QTcpSocket::errorOccurred, &receiver_,
            [this](QAbstractSocket::SocketError error) { ended(error); }, Qt::QueuedConnection);

        socket_->setProxy(QNetworkProxy::NoProxy);
        socket_->setReadBufferSize(readLimit);
        if (Loopback::permits(host) && !host.isEmpty() && port > 0 && port <= 0xFFFF)
            socket_->connectToHost(host, static_cast<quint16>(port));
        else
            Q_EMIT socket_->errorOccurred(QAbstractSocket::HostNotFoundError);
    }

    ~Connection() { socket_->abort(); }

    // `attempt_` exists from construction until the socket reports its connection.
    bool connected() const { return !attempt_; }

    void write(const QByteArray& bytes)
    {
        // The socket may have closed already while the report of it is still queued; such bytes
        // are dropped.
        if (socket_->state() != QAbstractSocket::ConnectedState)
            return;
        socket_->write(bytes);
        socket_->flush();
    }

private:
    /// A peer that floods the line is read in portions, with the touch and the screen in between.
    static constexpr qint64 readLimit = 64 * 1024;

    void established()
    {
        attempt_.reset();
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        const EventScope event;
        // The callback may close the client and so destroy this object. Nothing of it is used
        // afterwards, here or in `read`.
        client_.onConnected();
    }

    void read()
    {
        const QByteArray bytes = socket_->readAll();
        const EventScope event;
        // An earlier call may have taken the bytes that this queued signal announced.
        if (!bytes.isEmpty())
            client_.onData(bytes);
    }

    void ended(QAbstractSocket::SocketError error)
    {
        const EventScope event;
        // `close` destroys this object, so the client is kept in a local reference. Closing comes
        // first, so that the callback finds the client unconnected and can connect again.
        TcpClient& client = client_;
        client.close();
        if (error == QAbstractSocket::RemoteHostClosedError)
            client.onClosed();
        else
            client.onError(error == QAbstractSocket::SocketAccessError ? Error::Security : Error::Io);
    }

    TcpClient& client_;
    LateDeleted<QTcpSocket> socket_{std::make_unique<QTcpSocket>().release()};
    QObject receiver_;
    std::optional<PendingWork> attempt_{std::in_place};
};

TcpClient::TcpClient() = default;
TcpClient::~TcpClient() = default;

void TcpClient::connect(const QString& host, int port)
{
    close();
    connection_ = std::make_unique<Connection>(*this, host, port);
}

void TcpClient::close()
{
    connection_.reset();
}

void TcpClient::write(const QByteArray& bytes)
{
    if (connected())
        connection_->write(bytes);
}

bool TcpClient::connected() const
{
    return connection_ && connection_->connected();
}

} // namespace lumo
