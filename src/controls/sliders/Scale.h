#pragma once

#include "platform/Numbers.h"

#include <QPointF>

/// The arithmetic of the sliders: from the finger to a value and from a value to a place and a text.
namespace lumo {

/// The values that a slider offers. An end that is NaN does not limit, and nothing lies between such ends.
struct SliderRange {
    double min = NaN;
    double max = NaN;

    double held(double value) const;
    /// A share is 0 at the minimum and 1 at the maximum.
    double valueAt(double share) const { return min + share * (max - min); }
    /// Held within 0 and 1. No value stands at 0, and all stand in the middle of a range of one value.
    double shareOf(double value) const;
    /// What a key makes of a value; the first step from no value leads to 0, as far as the range has it.
    double stepped(double value, double step) const;

    bool operator==(const SliderRange&) const = default;
};

inline constexpr SliderRange percentRange{0, 100};

/// The line along which a cursor moves, in the slider's own coordinates.
struct SliderTrack {
    static constexpr double reach = 95;

    Qt::Orientation axis;
    double minimumEnd;
    double maximumEnd;

    /// The share of the point of the track that is nearest to the finger.
    double shareAt(QPointF finger) const;
    double placeOf(double share) const { return SliderRange{minimumEnd, maximumEnd}.valueAt(share); }
};

inline constexpr SliderTrack risingTrack{Qt::Vertical, SliderTrack::reach, -SliderTrack::reach};
inline constexpr SliderTrack fallingTrack{Qt::Vertical, -SliderTrack::reach, SliderTrack::reach};
inline constexpr SliderTrack levelTrack{Qt::Horizontal, -SliderTrack::reach, SliderTrack::reach};

/// The nearest multiple of the precision; NaN when there is none.
double roundedTo(double value, double precision);

} // namespace lumo
