#pragma once

#include "monitoring/graph/model/GraphSeries.h"

namespace lumo {

/// Maps values onto the height of a plot, where y is 0 on the bottom edge and negative above it.
struct ValueScale {
    /// The bounds keep a margin from both edges.
    ValueScale(double plotHeight, double lowest, double highest);
    /// The strip's: all of the series fits in.
    static ValueScale ofWhole(const GraphSeries& series, InfoType kind, double plotHeight);

    double calculPosY(double value) const { return minY + (value - min) * perUnit(); }
    double valueAt(double y) const { return min + (y - minY) * (max - min) / (maxY - minY); }

    /// When 0 is within the margin, it comes to lie on the edge. Where the bounds stood before plays a part.
    void fitMeasurement(double lowest, double highest);
    /// Bars stand on the bottom edge, unless the meter has run backwards somewhere.
    void fitMeter(const GraphSeries& series, double largestDiff);

    double height;
    double min;
    double max;
    double minY;
    double maxY;

private:
    double perUnit() const { return max > min ? (maxY - minY) / (max - min) : 0; }
};

/// The heating modes from the bottom of the plot up: building protection, night, standby and comfort.
inline constexpr int hvacLevels = 4;
double hvacLevelY(int level, double plotHeight);

} // namespace lumo
