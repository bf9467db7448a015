/*
 * Answers a login request with a short text that tells whether the one account matches and its box
 * is connected. The checks run in order: missing fields, then the account, then the connection.
 */
#include "box/services/RemoteAccessServer.h"

#include "box/Box.h"

#include <QCryptographicHash>

namespace lumo::box {

RemoteAccessServer::RemoteAccessServer(Box& box)
{
    box.http().route(path, [this](const Request& request) { return Reply{verdict(request)}; });
}

QByteArray RemoteAccessServer::verdict(const Request& request) const
{
    const auto& fields = request.fields;
    if (fields["mac"].isEmpty() || fields["username"].isEmpty() || fields["hash"].isEmpty())
        return "authfailed:NOMAC,NOUSERNAME,NOHASH";
    // Just the first colon becomes a dash, so the default is expected as "02-00:5E:10:00:05".
    const QString expectedMac = mac.section(':', 0, 0) + '-' + mac.section(':', 1);
    if (fields["mac"] != expectedMac || fields["username"] != user || !isFresh(fields["hash"]))
        return "authfailed:NOACCOUNTFOUNDED";
    return boxConnected ? "authsuccess" : "authfailed:NOTAVICONNECTED";
}

bool RemoteAccessServer::isFresh(const QString& hash) const
{
    constexpr qint64 periodMs = 180'000;
    constexpr qint64 transitMs = 5'000;
    // The number changes halfway through a period: 80 s gives 0, 100 s gives 1. The time 5 s
    // earlier admits a hash made just before such a change.
    return std::ranges::any_of(std::array{Clock::now(), Clock::now() - transitMs}, [&](qint64 sent) {
        const QString secret = LUMO5_REMOTE_PREFIX + password + QString::number((sent + periodMs / 2) / periodMs);
        return hash == QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha1).toHex();
    });
}

} // namespace lumo::box
