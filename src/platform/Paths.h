#pragma once

#include <QPainterPath>

/// The outlines that drawings are made of.
namespace lumo {

/// Which sides of a rectangle have their two corners rounded.
enum class Rounded { both, left, right, none };

QPainterPath roundedRect(const QRectF& rect, double radius, Rounded sides = Rounded::both);
/// Fully rounded at its narrow ends.
QPainterPath capsule(const QRectF& rect);
/// The sliver that a rounded rectangle would uncover if it were moved down by `depth`.
QPainterPath lowerLip(const QRectF& rect, double radius, double depth, Rounded sides = Rounded::both);
QPainterPath circle(QPointF centre, double radius);
/// Degrees run clockwise from twelve o'clock.
QPainterPath arc(QPointF centre, double radius, double fromDegrees, double sweepDegrees);
QPainterPath polyline(const QList<QPointF>& points);
QPainterPath polygon(const QList<QPointF>& points);

/// A rectangle of this size around the origin.
constexpr QRectF centredRect(double width, double height)
{
    return {-width / 2, -height / 2, width, height};
}

} // namespace lumo
