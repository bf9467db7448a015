/*
 * Builds the outlines as QPainterPath values, without shared state. Rounded rectangles and their
 * lower lips take their radii from one helper and draw the bottom through another, so the lip
 * follows the very curve of the rectangle above it. Capsules and polygons are thin layers over the
 * rounded rectangle and the polyline.
 */
#include "platform/Paths.h"

#include <algorithm>

namespace lumo {
namespace {

struct Radii {
    double left;
    double right;
};

Radii radiiOf(const QRectF& rect, double radius, Rounded sides)
{
    // Half the shorter side is the limit, so corners cannot overlap: 100 by 20 with radius 30 gets
    // 10.
    radius = std::min({radius, rect.width() / 2, rect.height() / 2});
    return {sides == Rounded::both || sides == Rounded::left ? radius : 0,
            sides == Rounded::both || sides == Rounded::right ? radius : 0};
}

/// Goes to `from`, then round the `corner` in a quarter circle to `to`.
void turn(QPainterPath& path, QPointF from, QPointF corner, QPointF to)
{
    // Each control point lies this share of the way from its end to the corner, the usual cubic
    // approximation of a quarter circle. For radius 10 that is 5.523.
    constexpr double pull = 0.5523;
    path.lineTo(from);
    // With radius 0 both ends meet in the corner, and the line alone makes it square.
    if (from != to)
        path.cubicTo(from + (corner - from) * pull, to + (corner - to) * pull, to);
}

/// The lower edge with its two corners, from right to left.
void appendLowerEdge(QPainterPath& path, const QRectF& r, Radii radii)
{
    turn(path, {r.right(), r.bottom() - radii.right}, r.bottomRight(), {r.right() - radii.right, r.bottom()});
    turn(path, {r.left() + radii.left, r.bottom()}, r.bottomLeft(), {r.left(), r.bottom() - radii.left});
}

} // namespace

QPainterPath roundedRect(const QRectF& rect, double radius, Rounded sides)
{
    if (rect.isEmpty())
        return {};
    const Radii radii = radiiOf(rect, radius, sides);
    // The outline starts on the left edge just below the upper corner and runs clockwise, which is
    // why the lower edge is appended from right to left.
    const QPointF start(rect.left(), rect.top() + radii.left);
    QPainterPath path(start);
    turn(path, start, rect.topLeft(), {rect.left() + radii.left, rect.top()});
    turn(path, {rect.right() - radii.right, rect.top()}, rect.topRight(), {rect.right(), rect.top() + radii.right});
    appendLowerEdge(path, rect, radii);
    path.closeSubpath();
    return path;
}

QPainterPath capsule(const QRectF& rect)
{
    return roundedRect(rect, std::min(rect.width(), rect.height()) / 2);
}

QPainterPath lowerLip(const QRectF& rect, double radius, double depth, Rounded sides)
{
    const Radii radii = radiiOf(rect, radius, sides);
    QPainterPath edge({rect.right(), rect.bottom() - radii.right});
    appendLowerEdge(edge, rect, radii);
    QPainterPath lip = edge;
    // The lowered copy is reversed so that it starts at the left, where the edge has just ended.
    // connectPath adds the short left side, and closing the path adds the right one.
    lip.connectPath(edge.translated(0, depth).toReversed());
    lip.closeSubpath();
    return lip;
}

QPainterPath circle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath arc(QPointF centre, double radius, double fromDegrees, double sweepDegrees)
{
    const QRectF box = centredRect(2 * radius, 2 * radius).translated(centre);
    QPainterPath path;
    // Qt counts degrees anticlockwise from three o'clock, so 0 becomes 90, 90 becomes 0, and the
    // sweep changes sign. Without this move, arcTo would draw a line from the origin to the arc.
    path.arcMoveTo(box, 90 - fromDegrees);
    path.arcTo(box, 90 - fromDegrees, -sweepDegrees);
    return path;
}

QPainterPath polyline(const QList<QPointF>& points)
{
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

QPainterPath polygon(const QList<QPointF>& points)
{
    QPainterPath path = polyline(points);
    path.closeSubpath();
    return path;
}

} // namespace lumo
