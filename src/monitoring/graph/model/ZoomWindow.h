#pragma once

#include "monitoring/graph/model/GraphRange.h"

namespace lumo {

/// The part of the overview strip that the big graph shows. Positions are pixels from the strip's left edge, which
/// is also the big graph's; the two are equally wide.
class ZoomWindow {
public:
    enum class Step { init, move, stop };

    explicit ZoomWindow(double stripWidth) : Window_xmax(stripWidth), stripWidth_(stripWidth) {}

    double width() const { return Window_xmax - Window_xmin; }
    double stripWidth() const { return stripWidth_; }
    bool whole() const { return width() == stripWidth_; }
    TimeSpan times(TimeSpan range) const;

    void widen() { *this = ZoomWindow(stripWidth_); }
    /// Covers what the range holds of these times, or all of it when it holds none.
    void cover(TimeSpan times, TimeSpan range);
    /// Follows a finger on the strip, which takes the edge near it or else draws a new window.
    void set_min_max(Step step, double x);
    /// Narrows to a band of the big graph. A tap widens it again; a band that is only a slip changes nothing.
    void zoom(double bandLeft, double bandWidth);

    double Window_xmin = 0;
    double Window_xmax;

private:
    enum class Edge { min, max };

    void holdWithinStrip();

    double stripWidth_;
    Edge Window_dir = Edge::max;
};

} // namespace lumo
