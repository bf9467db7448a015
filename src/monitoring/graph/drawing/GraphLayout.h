#pragma once

#include <QRectF>

namespace lumo {

/// Where the parts of a graph lie. Its origin is at the top of the card, on the left edge of the plots.
struct GraphLayout {
    /// The screen that it is drawn for. On any other in landscape it stretches.
    static constexpr double drawnWidth = 1024;
    /// What the plots leave of the screen's width, for the value scale and the read-outs.
    static constexpr double margins = 224;
    static constexpr double scaleWidth = 72;

    static constexpr double headerY = 24;
    static constexpr double toolbarY = 436;
    static constexpr double statisticsY = 470;

    double screenWidth;

    double plotWidth() const { return screenWidth - margins; }
    QRectF bigGraph() const { return {0, 58, plotWidth(), 276}; }
    QRectF strip() const { return {0, 364, plotWidth(), 40}; }

    /// Of a part that keeps its distance from the middle of the screen, or from its right edge.
    double centred(double drawnX) const { return drawnX + (screenWidth - drawnWidth) / 2; }
    double fromRight(double distance) const { return screenWidth - distance; }
};

} // namespace lumo
