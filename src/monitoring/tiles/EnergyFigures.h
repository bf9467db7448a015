#pragma once

#include "data/store/ControlParams.h"

#include <QDateTime>

#include <optional>

namespace lumo {

/// What a meter's reading says about the running month. A figure that cannot be worked out is not finite.
struct EnergyFigures {
    /// The whole month, if it goes on as it has begun.
    struct Forecast {
        /// From the month's objective, in per cent.
        double deviation;
        double cost;
    };

    /// `reading` counts from the first of the month; `meter` has its factor, its price and its objectives.
    static EnergyFigures of(double reading, const ControlParams& meter, const QDateTime& now);

    double consumption;
    double cost;
    /// None in a month without an objective.
    std::optional<Forecast> forecast;
};

} // namespace lumo
