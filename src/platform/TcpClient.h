#pragma once

#include "platform/CallbackSlot.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace lumo {

/// One TCP connection at a time. The slots are only ever called from the event loop, never from within an operation,
/// and may close, reconnect or destroy the client.
class TcpClient {
public:
    enum class Error {
        Io,
        Security, ///< The system does not let the app use the network.
    };

    TcpClient();
    ~TcpClient();

    /// Drops the present connection or attempt first. Ends in `onConnected` or `onError`.
    void connect(const QString& host, int port);
    /// Raises no event, and nothing more is heard of that connection.
    void close();
    /// Sends at once; does nothing while not connected.
    void write(const QByteArray& bytes);
    bool connected() const;

    CallbackSlot<> onConnected;
    /// The bytes as they came: a line or a character may be split anywhere.
    CallbackSlot<const QByteArray&> onData;
    /// The peer has closed the connection.
    CallbackSlot<> onClosed;
    /// The attempt has failed or the connection has broken; the client is closed.
    CallbackSlot<Error> onError;

private:
    class Connection;
    std::unique_ptr<Connection> connection_;
};

} // namespace lumo
