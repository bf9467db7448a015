/*
 * Draws a path, filled or stroked, and answers for its bounds and for hits. The setters replace
 * the whole outline through `change`, so path, bounds and the plain-rectangle mark stay in step.
 */
#include "platform/Shape.h"

#include <QPainter>

namespace lumo {

Shape::Shape(const QPainterPath& path, Rgb colour) : colour_(colour)
{
    setPath(path);
}

Shape::Shape(const QPainterPath& path, Stroke stroke, Rgb colour) : colour_(colour), stroke_(stroke)
{
    setPath(path);
}

Shape::Shape(const QRectF& rect, Rgb colour) : colour_(colour)
{
    setRect(rect);
}

void Shape::setPath(const QPainterPath& path, const QRectF& interior)
{
    change(outline_, {path, path.boundingRect(), false, interior});
}

void Shape::setRect(const QRectF& rect)
{
    QPainterPath path;
    // An empty rectangle becomes a path without elements, so a stroke adds no reach to it.
    if (!rect.isEmpty())
        path.addRect(rect);
    change(outline_, {path, path.boundingRect(), true, {}});
}

QRectF Shape::inkBounds() const
{
    // Half the pen lies outside the path: a width of 4 reaches 2 further on each side.
    const double reach = stroke_ && !path().isEmpty() ? stroke_->width / 2 : 0;
    return ownBounds().adjusted(-reach, -reach, reach, reach);
}

bool Shape::covers(QPointF point) const
{
    if (!inkBounds().contains(point))
        return false;
    // Only the line itself takes a press, not what it encloses.
    if (stroke_)
        return QPainterPathStroker(QPen(Qt::black, stroke_->width)).createStroke(path()).contains(point);
    // For a plain rectangle the bounds test above has settled it.
    return outline_.plainRect || path().contains(point);
}

void Shape::paint(QPainter& painter, const Ink& ink) const
{
    if (stroke_)
        painter.strokePath(path(),
                           QPen(ink.apply(colour_), stroke_->width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        painter.fillPath(path(), ink.apply(colour_));
}

std::optional<Rgb> Shape::plainFill() const
{
    return outline_.plainRect && !stroke_ ? std::optional(colour_) : std::nullopt;
}

} // namespace lumo
