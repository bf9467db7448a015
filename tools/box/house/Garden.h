#pragma once

#include <QDateTime>
#include <QImage>

namespace lumo::box {

/// Where a camera looks. The garden is 3200 wide and 1200 high, with its origin at the top left.
struct Gaze {
    QPointF centre;
    /// How much of the garden the picture takes in from left to right.
    double width;

    /// The nearest gaze whose picture of these proportions shows nothing but garden.
    Gaze heldInside(QSize picture) const;
};

/// The villa in its garden at this moment: clouds drift, a boat sails, a car comes by, and the night falls.
QImage paintGarden(QSize size, const Gaze& gaze, const QDateTime& now);

} // namespace lumo::box
