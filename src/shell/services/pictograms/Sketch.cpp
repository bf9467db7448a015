/*
 * Builds icon silhouettes by uniting and subtracting shapes in one path, held at six times the
 * grid size. The drawing methods take grid units and enlarge them before they join the path; add,
 * cut and grown combine paths that are already enlarged. The shape helpers all end in stroke or
 * fill. These methods change the sketch and return it for chaining, so the order of add and cut
 * decides what remains.
 */
#include "shell/services/pictograms/Sketch.h"

#include <QTransform>

namespace lumo {
namespace {

/// Joining paths turns their curves into polygons, and the larger a curve is, the more corners it gets.
constexpr double enlargement = 6;

QTransform enlarge()
{
    return QTransform::fromScale(enlargement, enlargement);
}

QPainterPath strokeOf(const QPainterPath& enlarged, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width * enlargement);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(enlarged).simplified();
}

QPainterPath through(const QList<QPointF>& points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    return path;
}

} // namespace

Sketch& Sketch::line(const QList<QPointF>& points, double width)
{
    return stroke(through(points), width);
}

Sketch& Sketch::stroke(const QPainterPath& path, double width)
{
    enlarged_ |= strokeOf(enlarge().map(path), width);
    return *this;
}

Sketch& Sketch::fill(const QPainterPath& path)
{
    enlarged_ |= enlarge().map(path);
    return *this;
}

Sketch& Sketch::polygon(const QList<QPointF>& points)
{
    QPainterPath path = through(points);
    path.closeSubpath();
    return fill(path);
}

Sketch& Sketch::box(double x, double y, double width, double height, double radius)
{
    QPainterPath path;
    path.addRoundedRect(x, y, width, height, radius, radius);
    return fill(path);
}

Sketch& Sketch::disc(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return fill(path);
}

Sketch& Sketch::add(const Sketch& other)
{
    enlarged_ |= other.enlarged_;
    return *this;
}

Sketch& Sketch::cut(const Sketch& other)
{
    enlarged_ -= other.enlarged_;
    return *this;
}

Sketch Sketch::moved(double dx, double dy) const
{
    return mapped(QTransform::fromTranslate(dx, dy));
}

Sketch Sketch::scaled(double factor, QPointF about) const
{
    // The call written last acts first: with factor 2 about (12, 12), the point (15, 12) becomes
    // (3, 0), then (6, 0), then (18, 12).
    return mapped(QTransform().translate(about.x(), about.y()).scale(factor, factor).translate(-about.x(), -about.y()));
}

Sketch Sketch::turned(double degrees, QPointF about) const
{
    return mapped(QTransform().translate(about.x(), about.y()).rotate(degrees).translate(-about.x(), -about.y()));
}

Sketch Sketch::grown(double margin) const
{
    Sketch result;
    // A stroke lies half on each side of its path, so a margin of 1 needs a stroke 2 wide.
    result.enlarged_ = enlarged_ | strokeOf(enlarged_, 2 * margin);
    return result;
}

QPainterPath Sketch::outline() const
{
    return enlarge().inverted().map(enlarged_).translated(-grid / 2, -grid / 2);
}

Sketch Sketch::mapped(const QTransform& transform) const
{
    Sketch result;
    // QTransform products apply from left to right: down to the grid, transform there, up again.
    // Without the first step a move by 1 would be only a sixth of a unit.
    result.enlarged_ = (enlarge().inverted() * transform * enlarge()).map(enlarged_);
    return result;
}

} // namespace lumo
