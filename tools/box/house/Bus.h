#pragma once

#include "box/house/Agenda.h"
#include "box/house/Knx.h"

#include <QHash>
#include <QRandomGenerator>

#include <vector>

namespace lumo::box {

/// The KNX bus of the house: the last value of every group address, and the devices that listen.
class Bus {
public:
    /// Makes an address known without a telegram. With an empty `hex` it has no value yet.
    void declare(const Point& point, const QString& hex);
    /// Forgets all values and devices.
    void clear();

    /// A telegram: the value is kept and reported, then the devices on that address act.
    void send(const QString& address, const QString& hex);
    void send(const Point& point, double value) { send(point.address, encode(value, point.type)); }
    /// Sends only what differs from the present value, as a sensor does.
    void update(const Point& point, double value);

    /// Empty while the address has no value.
    QString hex(const QString& address) const { return groups_.value(address).hex; }
    double value(const Point& point) const { return decode(hex(point.address), point.type); }
    QString type(const QString& address) const { return groups_.value(address).type; }

    void listen(const Point& point, std::function<void(double value)> device);
    /// The simplest actuator: what is written to `command` shows on `status`.
    void mirror(const Point& command, const Point& status);

    /// Something the house does by itself. It happens only while the house is lively.
    void drift(qint64 periodMs, std::function<void()> step);
    /// A sensor that strays between two limits by at most `step` at a time.
    void wander(const Point& point, double lowest, double highest, double step, qint64 periodMs);
    void setLively(bool lively);
    /// The same series in every run.
    double random(double lowest, double highest) { return lowest + random_.bounded(highest - lowest); }

    std::function<void(const QString& address, const QString& hex)> onTelegram = [](auto&, auto&) {};

private:
    struct Group {
        QString type;
        QString hex;
        std::vector<std::function<void(const QString& hex)>> devices;
    };

    QHash<QString, Group> groups_;
    std::vector<std::pair<qint64, std::function<void()>>> drifts_;
    bool lively_ = false;
    Agenda agenda_;
    QRandomGenerator random_{5};
};

} // namespace lumo::box
