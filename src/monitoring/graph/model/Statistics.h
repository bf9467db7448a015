#pragma once

#include "monitoring/graph/model/Excerpt.h"

/// The figures of a zoom window.
namespace lumo::Statistics {

struct Measurement {
    double lowest;
    double highest;
    double average; ///< Over time, along the curve as it is drawn.
};

struct Meter {
    double start;
    double stop;
    double largestDiff;
};

struct Switch {
    int onChanges = 0;
    int offChanges = 0;
    double onPercent = 0;
};

Measurement ofMeasurement(const GraphSeries& series, const Excerpt& excerpt);
Meter ofMeter(const GraphSeries& series, const Excerpt& excerpt);
Switch ofSwitch(const GraphSeries& series, const Excerpt& excerpt);

/// Says what time the figures are of.
QString timeText(const Excerpt& excerpt, TimeSpan window);

} // namespace lumo::Statistics
