/*
 * Keeps the value of each address and passes telegrams to the devices listening there. Devices may
 * answer with telegrams of their own, which run nested inside the first send. Drifts are
 * remembered separately from their timers, so that liveliness can be switched on and off.
 */
#include "box/house/Bus.h"

#include <algorithm>
#include <cmath>

namespace lumo::box {

void Bus::declare(const Point& point, const QString& hex)
{
    Group& group = groups_[point.address];
    group.type = point.type;
    group.hex = hex;
}

void Bus::clear()
{
    agenda_.clear();
    drifts_.clear();
    groups_.clear();
}

void Bus::send(const QString& address, const QString& hex)
{
    groups_[address].hex = hex;
    onTelegram(address, hex);
    // A copy, because a device that sends may move the table.
    const auto devices = groups_[address].devices;
    for (const auto& device : devices)
        device(hex);
}

void Bus::update(const Point& point, double value)
{
    // Compares the encoded forms, so a change too small for the type sends nothing.
    if (encode(value, point.type) != hex(point.address))
        send(point, value);
}

void Bus::listen(const Point& point, std::function<void(double)> device)
{
    groups_[point.address].devices.push_back([type = point.type, device = std::move(device)](const QString& hex) {
        // A text that doesn't decode, or decodes to no finite number, never reaches the device.
        if (const double value = decode(hex, type); std::isfinite(value))
            device(value);
    });
}

void Bus::mirror(const Point& command, const Point& status)
{
    listen(command, [this, status](double value) { send(status, value); });
}

void Bus::drift(qint64 periodMs, std::function<void()> step)
{
    if (lively_)
        agenda_.every(periodMs, step);
    drifts_.emplace_back(periodMs, std::move(step));
}

void Bus::wander(const Point& point, double lowest, double highest, double step, qint64 periodMs)
{
    drift(periodMs, [=, this] { update(point, std::clamp(value(point) + random(-step, step), lowest, highest)); });
}

void Bus::setLively(bool lively)
{
    lively_ = lively;
    // Cleared first, so that a second call with true doesn't run each drift twice.
    agenda_.clear();
    if (!lively)
        return;
    for (const auto& [periodMs, step] : drifts_)
        agenda_.every(periodMs, step);
}

} // namespace lumo::box
