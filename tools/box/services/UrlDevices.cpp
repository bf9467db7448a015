/*
 * Serves a fixed OK under a wildcard path and builds the addresses that lead there.
 */
#include "box/services/UrlDevices.h"

#include "box/Box.h"

namespace lumo::box {

UrlDevices::UrlDevices(Box& box)
{
    box.http().serve(path, {"OK"});
}

QString UrlDevices::address(const QString& command)
{
    return QString("http://%1:%2/device/%3").arg(Box::host, httpPortMark, command);
}

} // namespace lumo::box
