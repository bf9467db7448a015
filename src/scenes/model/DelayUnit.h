#pragma once

#include "platform/Numbers.h"

namespace lumo {

/// What the delays of a scene count.
enum class DelayUnit { seconds, milliseconds };

inline DelayUnit delayUnitOf(const QString& sceneVersion)
{
    return sceneVersion == "2.0" ? DelayUnit::milliseconds : DelayUnit::seconds;
}

/// Exact to the microsecond: tenths of a second have no binary form, and 1.1 s must not come out above 1100 ms.
inline double toMilliseconds(double delay, DelayUnit unit)
{
    return unit == DelayUnit::milliseconds ? delay : roundHalfUp(delay * 1e6) / 1000;
}

inline double fromMilliseconds(double milliseconds, DelayUnit unit)
{
    return unit == DelayUnit::milliseconds ? milliseconds : milliseconds / 1000;
}

/// A delay moved by some milliseconds, in its own unit.
inline double delayedBy(double delay, double milliseconds, DelayUnit unit)
{
    return fromMilliseconds(toMilliseconds(delay, unit) + milliseconds, unit);
}

} // namespace lumo
