#pragma once

#include <QPainterPath>

namespace lumo {

/// Draws a silhouette on the grid of the icon font: 24 x 24 with the origin at the top left and lines 2 wide.
class Sketch {
public:
    static constexpr double grid = 24;
    static constexpr double weight = 2;

    Sketch& line(const QList<QPointF>& points, double width = weight);
    Sketch& stroke(const QPainterPath& path, double width = weight);
    Sketch& fill(const QPainterPath& path);
    Sketch& polygon(const QList<QPointF>& points);
    Sketch& box(double x, double y, double width, double height, double radius = 0.6);
    Sketch& disc(QPointF centre, double radius);
    Sketch& add(const Sketch& other);
    Sketch& cut(const Sketch& other);

    Sketch moved(double dx, double dy) const;
    Sketch scaled(double factor, QPointF about = {12, 12}) const;
    /// Clockwise.
    Sketch turned(double degrees, QPointF about = {12, 12}) const;
    /// The silhouette with a margin around it: cut from what lies behind, it sets the two apart.
    Sketch grown(double margin) const;

    /// On the grid, with its middle at the origin.
    QPainterPath outline() const;

private:
    Sketch mapped(const QTransform& transform) const;

    QPainterPath enlarged_;
};

} // namespace lumo
