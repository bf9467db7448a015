/*
 * Turns positions and values into shares of a range, and limits, steps and rounds values, with NaN
 * standing for no value.
 */
#include "controls/sliders/Scale.h"

#include "shell/services/Globals.h"

#include <algorithm>

namespace lumo {

double SliderRange::held(double value) const
{
    // A range may run downwards, such as 100 to 0.
    return min > max ? Globals.test_min_max(value, max, min) : Globals.test_min_max(value, min, max);
}

double SliderRange::shareOf(double value) const
{
    if (min == max && isNumber(value))
        return 0.5;
    // Reversed ends need no case of their own: 15 between 20 and 10 gives -5 / -10 = 0.5.
    return std::clamp(numberOr((value - min) / (max - min), 0), 0.0, 1.0);
}

double SliderRange::stepped(double value, double step) const
{
    return held(isNumber(value) ? value + numberOr(step, 0) : 0);
}

double SliderTrack::shareAt(QPointF finger) const
{
    return SliderRange{minimumEnd, maximumEnd}.shareOf(axis == Qt::Vertical ? finger.y() : finger.x());
}

double roundedTo(double value, double precision)
{
    const double rounded = roundHalfUp(value / precision) * precision;
    return std::isfinite(rounded) ? rounded : NaN;
}

} // namespace lumo
