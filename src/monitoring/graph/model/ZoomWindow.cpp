/*
 * Keeps the window's two edges in strip pixels and converts them to and from times. Touches on the
 * strip move one edge, bands on the big graph narrow the window, and both end by clamping the
 * edges to the strip. A width of 0 may occur during a drag, but covering times and ending a drag
 * turn it into the whole strip.
 */
#include "monitoring/graph/model/ZoomWindow.h"

#include <algorithm>
#include <cmath>

namespace lumo {
namespace {

constexpr double edgeReach = 20;
constexpr double narrowestBand = 5;
/// About a tenth of a second of a day. Zooming on would leave the window without a length.
constexpr double narrowestWindow = 0.001;

} // namespace

TimeSpan ZoomWindow::times(TimeSpan range) const
{
    const qint64 from = range.timeAt(Window_xmin / stripWidth_);
    // At least one unit of time long, so later divisions by the length hold.
    return {from, std::max(range.timeAt(Window_xmax / stripWidth_), from + 1)};
}

void ZoomWindow::cover(TimeSpan times, TimeSpan range)
{
    Window_xmin = range.shareOf(times.from) * stripWidth_;
    Window_xmax = range.shareOf(times.to) * stripWidth_;
    // Times wholly outside the range end up with both edges on the same side, which the width
    // check then catches.
    holdWithinStrip();
    if (width() <= 0)
        widen();
}

void ZoomWindow::set_min_max(Step step, double x)
{
    if (step == Step::init) {
        // With both edges in reach, the left one is taken.
        Window_dir = std::abs(x - Window_xmin) <= edgeReach ? Edge::min : Edge::max;
        if (Window_dir == Edge::max && std::abs(x - Window_xmax) > edgeReach)
            Window_xmin = x;
    }
    // An edge that is taken past the other one changes places with it.
    if (Window_dir == Edge::max && x < Window_xmin) {
        // Dragging the right edge of 200 to 400 down to 100 leaves a window of 100 to 200, now
        // held by its left edge.
        Window_xmax = Window_xmin;
        Window_dir = Edge::min;
    } else if (Window_dir == Edge::min && x > Window_xmax) {
        Window_xmin = Window_xmax;
        Window_dir = Edge::max;
    }
    (Window_dir == Edge::min ? Window_xmin : Window_xmax) = x;
    holdWithinStrip();
    if (step == Step::stop && width() == 0)
        widen();
}

void ZoomWindow::zoom(double bandLeft, double bandWidth)
{
    // Taken before the edges move. In a window of 200 on a strip of 1000, a band at 100 that is
    // 300 wide moves the left edge by 20 and leaves a width of 60.
    const double perPixel = width() / stripWidth_;
    if (bandWidth == 0) {
        widen();
    } else if (bandWidth > narrowestBand && bandWidth * perPixel >= narrowestWindow) {
        Window_xmin += bandLeft * perPixel;
        Window_xmax = Window_xmin + bandWidth * perPixel;
        holdWithinStrip();
    }
}

void ZoomWindow::holdWithinStrip()
{
    Window_xmin = std::clamp(Window_xmin, 0.0, stripWidth_);
    Window_xmax = std::clamp(Window_xmax, 0.0, stripWidth_);
}

} // namespace lumo
