#pragma once

#include "box/house/Bus.h"
#include "box/net/Listener.h"
#include "platform/CallbackSlot.h"

#include <QSet>
#include <QStringList>

#include <map>

namespace lumo::box {

struct ReceivedLine {
    qint64 at; ///< `Clock::now()`
    QString text;
};

/// Whatever the fault, what arrives is recorded.
enum class LineFault {
    None,
    Silence, ///< Nothing is answered, reported or done.
    Close,   ///< Every line is answered by closing the connection.
    Garbage, ///< Every line is answered with nonsense.
    Refuse,  ///< The connections are closed and new ones refused.
    DeadBus, ///< All is answered as usual, but writes never reach the house.
};

/// The box's end of the line protocol, for any number of panels.
class LineServer {
public:
    LineServer(Bus& bus, quint16 port);

    quint16 port() const { return listener_.port(); }

    void setFault(LineFault fault);
    /// From now on all that the box sends arrives in pieces of this many bytes; 0 ends that.
    void splitEvery(int bytes) { pieceSize_ = bytes; }
    void closeConnections() { listener_.closeAll(); }
    /// To every panel, exactly these bytes, whatever the fault.
    void sendBytes(const QByteArray& bytes);
    void sendLine(const QString& line) { sendBytes(line.toUtf8() + '\n'); }

    CallbackSlot<const QString&> onLine;
    const std::vector<ReceivedLine>& record() const { return record_; }
    void clearRecord() { record_.clear(); }
    /// The addresses that any panel watches, sorted.
    QStringList watched() const;
    int openConnections() const { return int(watches_.size()); }
    int connectionsSoFar() const { return connectionsSoFar_; }

private:
    void receive(Peer& peer, const QString& line);
    QString answer(Peer& peer, const QString& line);
    void write(QString items);
    void report(const QString& address, const QString& hex);

    Bus& bus_;
    LineFault fault_ = LineFault::None;
    int pieceSize_ = 0;
    int connectionsSoFar_ = 0;
    std::vector<ReceivedLine> record_;
    std::map<Peer*, QSet<QString>> watches_;
    Agenda spacedWrites_;
    Listener listener_;
};

} // namespace lumo::box
