#pragma once

#include "shell/services/Figures.h"

#include <cmath>

namespace lumo {

/// Stands for a value that is not known.
inline constexpr auto noValue = "---";

/// A number with as many decimals as the precision has, or `noValue`.
inline QString shownNumber(double value, double precision = 1)
{
    return std::isfinite(value) ? cutFigure(value, digitsOfStep(precision)) : noValue;
}

} // namespace lumo
