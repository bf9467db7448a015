/*
 * Builds the parameters that tie an item to its points. `addresses` makes them, and its suffix
 * gives their role: none for writing, "_status" for showing, "_blocking" for blocking.
 */
#include "box/project/Params.h"

#include <QStringList>

namespace lumo::box {

QString Params::text(const QString& key) const
{
    // A missing key and a value without text both read as empty.
    const auto entry = find(key);
    return entry == end() ? QString() : entry->second.text.value_or(QString());
}

Params& Params::operator+=(const Params& other)
{
    // On a shared key the right side wins.
    for (const auto& [key, value] : other)
        insert_or_assign(key, value);
    return *this;
}

Params addresses(const QString& suffix, const std::vector<Point>& points)
{
    QStringList list;
    QStringList types;
    for (const Point& point : points) {
        list << point.address;
        types << point.type;
    }
    // Both lists keep the order of the points, so the second type belongs to the second address.
    return {{"int_ID", knxInterface}, {"adr_KNX" + suffix, list.join(',')}, {"DPT_KNX" + suffix, types.join(',')}};
}

Params writes(const Point& point)
{
    return addresses("", {point});
}

Params writes(const Point& point, const Value& value)
{
    return writes(point) + Params{{"v_send", value}};
}

Params shows(const Point& point)
{
    return addresses("_status", {point});
}

Params showsEach(const std::vector<Point>& points)
{
    Params params;
    // Each point brings the same "int_ID", which merges into one entry; the other keys stay apart
    // by their number, from 1.
    for (int number = 1; const Point& point : points)
        params += addresses(QString("_status_%1").arg(number++), {point});
    return params;
}

Params blockedBy(const Point& point, int value)
{
    return addresses("_blocking", {point}) + Params{{"as_KNX_blocking", value}};
}

} // namespace lumo::box
