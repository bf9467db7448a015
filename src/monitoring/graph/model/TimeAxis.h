#pragma once

#include "monitoring/graph/model/ZoomWindow.h"

#include <vector>

/// The ticks of the two time axes, in pixels from the left edge of the plots.
namespace lumo::TimeAxis {

struct Tick {
    double x;
    QString label; ///< Empty for a short tick.
};

/// Those that lie within the window, labelled as closely as the zoom leaves room for.
std::vector<Tick> ofWindow(const GraphRange& range, const ZoomWindow& window);
std::vector<double> ofStrip(const GraphRange& range, double width);

} // namespace lumo::TimeAxis
