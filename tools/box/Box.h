#pragma once

#include "box/demo/DemoHouse.h"
#include "box/net/HttpServer.h"
#include "box/net/LineServer.h"
#include "box/project/Export.h"
#include "box/services/Service.h"

#include <stdexcept>

namespace lumo::box {

/// A stand-in for the home-automation server, with a house behind it. It runs on the caller's event loop and clock,
/// and listens on the loopback only.
///
///     const Function& spots = box.project().function("Living room", "Ceiling spots");
///     box.set(spots["brightness"], 40);   // as a wall switch would; spots["brightness status"] follows
///     box.line().setFault(LineFault::Silence);
///     box.http().setFault(ExportService::path, {HttpFault::Status, 503});
class Box {
public:
    static constexpr auto host = "127.0.0.1";

    /// A port of 0 is a free one. Throws `std::runtime_error` when a port is taken.
    explicit Box(Project project = demoHouse(), Ports ports = {});

    /// Takes another project, with a fresh house and fresh services. Ports, connections and records stay.
    void load(Project project);
    const Project& project() const { return project_; }
    Export exported() const { return Export::of(project_, {httpPort(), linePort()}); }

    quint16 httpPort() const { return http_.port(); }
    quint16 linePort() const { return line_.port(); }
    QString url(const QString& path) const;

    /// A telegram from somewhere in the house. A bare address has to be one of the project's, which gives its type.
    void set(const Point& point, double value) { bus_.send(point, value); }
    void set(const QString& address, double value) { set(pointAt(address), value); }
    void setHex(const QString& address, const QString& hex) { bus_.send(address, hex); }
    /// NaN, or the empty text, while the address has no value.
    double value(const Point& point) const { return bus_.value(point); }
    double value(const QString& address) const { return value(pointAt(address)); }
    QString hex(const QString& address) const { return bus_.hex(address); }
    /// In a lively house temperatures, weather, meters and the clock move by themselves. A new one is quiet.
    void setLively(bool lively) { bus_.setLively(lively); }

    /// The lines received, or those that begin with `prefix`. Their times are in `line().record()`.
    QStringList lines(const QString& prefix = {}) const;
    /// The lines that write, whole: "SE 1/0/1=1".
    QStringList writes() const { return lines("SE "); }
    std::vector<Request> requests(const QString& path = "*") const { return http_.record(path); }
    void clearRecord();
    QStringList watched() const { return line_.watched(); }
    int heldRequests() const { return http_.heldRequests(); }

    Bus& bus() { return bus_; }
    LineServer& line() { return line_; }
    HttpServer& http() { return http_; }

    template <typename Kind>
    Kind& service()
    {
        for (const auto& candidate : services_) {
            if (auto* found = dynamic_cast<Kind*>(candidate.get()))
                return *found;
        }
        throw std::out_of_range("The box has no such service");
    }

private:
    Point pointAt(const QString& address) const;

    Project project_;
    Bus bus_;
    LineServer line_;
    HttpServer http_;
    std::vector<std::unique_ptr<Service>> services_;
};

} // namespace lumo::box
