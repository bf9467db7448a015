#pragma once

#include "data/store/ControlParams.h"

namespace lumo {

/// What a logged address holds: a measurement, a meter's reading, on or off, or a heating mode.
enum class InfoType { value, cumulative, onOff, hvac, unknown };

/// What the project says about the values of a graph.
struct GraphParams {
    GraphParams() = default;
    explicit GraphParams(const ControlParams& params);

    /// Measurements and meters have a factor, an offset, a precision and a unit.
    bool isQuantity() const { return infoType == InfoType::value || infoType == InfoType::cumulative; }
    /// With the digits of `precision`.
    QString shown(double value) const;
    QString withUnit(double value) const { return shown(value) + ' ' + unit; }

    InfoType infoType = InfoType::unknown;
    double precision = 1;
    double factor = 1;
    double offset = 0;
    QString unit;
};

/// Stands for a figure that there is no data for.
inline constexpr auto noFigure = "--";

/// Cut to this many digits, or `noFigure`.
QString figureText(double value, double digits);

} // namespace lumo
