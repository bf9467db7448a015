#pragma once

#include "box/net/Http.h"
#include "box/services/Service.h"

namespace lumo::box {

/// The maker's remote-access server, with one account. It shares the box's HTTP port.
class RemoteAccessServer : public Service {
public:
    static constexpr auto path = "/request/";

    explicit RemoteAccessServer(Box& box);

    QString mac = "02:00:5E:10:00:05";
    QString user = "demo";
    QString password = "remote";
    bool boxConnected = true;

private:
    QByteArray verdict(const Request& request) const;
    bool isFresh(const QString& hash) const;
};

} // namespace lumo::box
