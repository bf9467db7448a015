#pragma once

#include "box/house/Knx.h"

#include <map>
#include <optional>
#include <vector>

namespace lumo::box {

/// The value of a parameter: a text, a number, a pictogram, the address of a point, or `nullptr` for NULL.
struct Value {
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* value) : text(value) {}
    Value(const QString& value) : text(value) {}
    Value(int value) : text(QString::number(value)) {}
    Value(double value) : text(QString::number(value, 'g', 12)) {}
    Value(const Point& point) : text(point.address) {}
    template <typename Enum>
    requires std::is_enum_v<Enum> Value(Enum value) : Value(static_cast<int>(value)) {}

    std::optional<QString> text;
};

struct Params : std::map<QString, Value> {
    Params() = default;
    Params(std::initializer_list<value_type> entries) : map(entries) {}

    /// Empty when the key is missing or NULL.
    QString text(const QString& key) const;
    /// The entries of `other` win.
    Params& operator+=(const Params& other);
    friend Params operator+(Params left, const Params& right) { return left += right; }
};

/// The interfaces of every project.
inline constexpr int knxInterface = 0;
inline constexpr int urlInterface = 1;
inline constexpr int openRemoteInterface = 2;

/// Wherever these stand in a parameter, the export has the ports that the box really listens on.
inline const QString httpPortMark = "{http-port}";
inline const QString linePortMark = "{line-port}";

/// The keys "adr_KNX" and "DPT_KNX" with a suffix ("_R", "_release") for some points, and their interface.
Params addresses(const QString& suffix, const std::vector<Point>& points);
Params writes(const Point& point);
/// With the fixed value of a button.
Params writes(const Point& point, const Value& value);
Params shows(const Point& point);
/// One numbered status key for each point.
Params showsEach(const std::vector<Point>& points);
Params blockedBy(const Point& point, int value = 1);

} // namespace lumo::box
