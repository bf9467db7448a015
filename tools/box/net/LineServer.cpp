/*
 * Speaks the line protocol with its peers on behalf of the bus. Input is cut into lines, and
 * `receive` records each, then answers it or misbehaves as `fault_` says; `answer` keeps the
 * peer's watched addresses and passes writes on to the bus. Telegrams come the other way, through
 * `report`, to the peers that watch their address. `watches_` has an entry for each open
 * connection, even one that watches nothing, so it also serves as the list of peers.
 */
#include "box/net/LineServer.h"

#include <QRegularExpression>

namespace lumo::box {

LineServer::LineServer(Bus& bus, quint16 port) : bus_(bus), listener_(port)
{
    bus_.onTelegram = [this](const QString& address, const QString& hex) { report(address, hex); };
    listener_.onOpened = [this](Peer& peer) {
        watches_[&peer] = {};
        ++connectionsSoFar_;
    };
    listener_.onClosed = [this](Peer& peer) { watches_.erase(&peer); };
    listener_.onInput = [this](Peer& peer) {
        QByteArrayList lines = peer.input.split('\n');
        // The part after the last newline waits for more input: of "CH\nWE 1" only "CH" is handled
        // now.
        peer.input = lines.takeLast();
        for (const QByteArray& line : lines)
            receive(peer, QString::fromUtf8(line));
    };
}

void LineServer::setFault(LineFault fault)
{
    fault_ = fault;
    listener_.setAccepting(fault != LineFault::Refuse);
    if (fault == LineFault::Refuse)
        closeConnections();
}

void LineServer::sendBytes(const QByteArray& bytes)
{
    for (const auto& [peer, addresses] : watches_)
        peer->write(bytes, pieceSize_);
}

QStringList LineServer::watched() const
{
    QSet<QString> all;
    for (const auto& [peer, addresses] : watches_)
        all += addresses;
    QStringList sorted = all.values();
    sorted.sort();
    return sorted;
}

void LineServer::receive(Peer& peer, const QString& line)
{
    record_.push_back({Clock::now(), line});
    onLine(line);
    switch (fault_) {
    case LineFault::Silence:
        break;
    case LineFault::Close:
    // Lines can still come in after `Refuse`, because a closing peer stays connected until its
    // pieces have left.
    case LineFault::Refuse:
        peer.close();
        break;
    case LineFault::Garbage:
        peer.write(QByteArrayLiteral("\xFF\0\xFE?\r\n\ndE\neE =\ndE ==,=\n<html>\n"), pieceSize_);
        break;
    case LineFault::None:
    case LineFault::DeadBus:
        peer.write(answer(peer, line).toUtf8(), pieceSize_);
    }
}

QString LineServer::answer(Peer& peer, const QString& line)
{
    const QString command = line.section(' ', 0, 0);
    const QString arguments = line.section(' ', 1);
    QString reports;
    if (command == "CH") {
        return "aH NUVP/0.1\n";
    } else if (command == "WE") {
        // Known values come before the "aE", on a "dE" line each; an address without a value is
        // just watched.
        for (const QString& address : arguments.split(',')) {
            watches_[&peer].insert(address);
            if (const QString hex = bus_.hex(address); !hex.isEmpty())
                reports += "dE " + address + '=' + hex + '\n';
        }
    } else if (command == "UE") {
        for (const QString& address : arguments.split(','))
            watches_[&peer].remove(address);
    } else if (command == "SE") {
        write(arguments);
    } else if (command != "TE") {
        return "cE unknown command\n";
    }
    return reports + "aE\n";
}

// With "[200],a=1,b=2,c=3" the writes go out after 0, 200 and 400 milliseconds. Without the
// bracket `captured(1)` is empty and counts as 0, so all go at once. A fraction in the bracket is
// accepted but ignored.
void LineServer::write(QString items)
{
    if (fault_ == LineFault::DeadBus)
        return;
    // Nine digits at most keep the number within an int.
    static const QRegularExpression bracket(R"(^\[(\d{1,9})(\.\d+)?\],)");
    const auto spacing = bracket.match(items);
    items.remove(bracket);
    qint64 delay = 0;
    for (const QString& item : items.split(',')) {
        const QStringList sides = item.trimmed().split('=');
        // An item that is not one address and one value is skipped and adds no delay.
        if (sides.size() != 2)
            continue;
        if (delay == 0)
            bus_.send(sides[0], sides[1]);
        else
            spacedWrites_.after(delay, [this, sides] { bus_.send(sides[0], sides[1]); });
        delay += spacing.captured(1).toInt();
    }
}

void LineServer::report(const QString& address, const QString& hex)
{
    // Only `Silence` stops reports; `Garbage` spoils nothing but answers.
    if (fault_ == LineFault::Silence)
        return;
    for (const auto& [peer, addresses] : watches_) {
        if (addresses.contains(address))
            peer->write(("eE " + address + '=' + hex + '\n').toUtf8(), pieceSize_);
    }
}

} // namespace lumo::box
