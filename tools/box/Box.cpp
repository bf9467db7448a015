/*
 * Assembles the simulated house from a project: a bus with its points and devices, the line and
 * HTTP servers, and the services on top. The constructor opens the servers once, and load can then
 * swap the project behind them. The other methods read the servers' records or resolve bare
 * addresses through the bus.
 */
#include "box/Box.h"

#include "box/services/CameraService.h"
#include "box/services/ExportService.h"
#include "box/services/GraphService.h"
#include "box/services/OpenRemoteController.h"
#include "box/services/RemoteAccessServer.h"
#include "box/services/SceneService.h"
#include "box/services/TimerService.h"
#include "box/services/UrlDevices.h"

namespace lumo::box {

Box::Box(Project project, Ports ports) : line_(bus_, ports.line), http_(ports.http)
{
    load(std::move(project));
}

void Box::load(Project project)
{
    // The old services are destroyed while the bus and servers still exist, and before the project
    // they may refer to is replaced.
    http_.clearRoutes();
    services_.clear();
    bus_.clear();

    project_ = std::move(project);
    for (const auto& [point, hex] : project_.wiring().points)
        bus_.declare(point, hex);
    // Points are declared first, because a device may read or report values as soon as it is
    // attached.
    for (const auto& device : project_.wiring().devices)
        device(bus_);

    services_.push_back(std::make_unique<CameraService>(*this));
    services_.push_back(std::make_unique<ExportService>(*this));
    services_.push_back(std::make_unique<GraphService>(*this));
    services_.push_back(std::make_unique<OpenRemoteController>(*this));
    services_.push_back(std::make_unique<RemoteAccessServer>(*this));
    services_.push_back(std::make_unique<SceneService>(*this));
    services_.push_back(std::make_unique<TimerService>(*this));
    services_.push_back(std::make_unique<UrlDevices>(*this));

    // Start actions come last and find the bus, devices and services complete.
    for (const auto& start : project_.onStart)
        start(*this);
}

QString Box::url(const QString& path) const
{
    // The path is appended after both arg calls, so an escape such as %20 in it is not taken for a
    // place marker. It has to bring its own leading slash.
    return QString("http://%1:%2").arg(host).arg(httpPort()) + path;
}

QStringList Box::lines(const QString& prefix) const
{
    QStringList texts;
    for (const ReceivedLine& line : line_.record()) {
        if (prefix.isEmpty() || line.text.startsWith(prefix))
            texts << line.text;
    }
    return texts;
}

void Box::clearRecord()
{
    line_.clearRecord();
    http_.clearRecord();
}

Point Box::pointAt(const QString& address) const
{
    // An empty type is how the bus tells that it does not know the address.
    const QString type = bus_.type(address);
    if (type.isEmpty())
        throw std::out_of_range(("The project has no address " + address).toStdString());
    return {address, type};
}

} // namespace lumo::box
