#pragma once

#include "platform/Numbers.h"

#include <QStringList>

#include <optional>
#include <variant>

namespace lumo {

/// The operating mode of a room controller, by its code on the bus.
enum class HvacMode { Auto, Comfort, Standby, Night, BuildingProtection, reserved };

/// The mode that the project calls "Auto", "Comfort", "Standby", "Night" or "Building Protection"; else `reserved`.
HvacMode hvacModeNamed(QStringView name);

/// What one report of the box means. Only the fields of its datapoint type are there; those that an unreadable report
/// fails to give are there and NaN.
struct DecodedValue {
    using Field = std::optional<double>;

    /// A number, but a text for the types 4, 16 and 100 and a list of characters for type 24.
    std::variant<std::monostate, double, QString, QStringList> valeur;
    std::optional<HvacMode> HVACMode;
    std::optional<QString> txt; ///< The raw text, for types without a rule of their own.

    Field Position, Slat, Status;                   ///< The status object of a blind.
    Field Year, Month, Day, Hour, Minutes, Seconds; ///< In a time of day, `Day` is the weekday.
    Field DayOfMonth, DayOfWeek, HourOfDay, F, WD, NWD, NY, ND, NDoW, NT, SUTI, CLQ;
    Field control, c, StepCode;
    Field v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11;

    /// `valeur` when it is a number, else NaN.
    double number() const { return std::holds_alternative<double>(valeur) ? std::get<double>(valeur) : NaN; }

    bool operator==(const DecodedValue&) const = default;
};

} // namespace lumo
