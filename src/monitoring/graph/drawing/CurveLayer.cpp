#include "monitoring/graph/drawing/CurveLayer.h"

#include <QPainter>

namespace lumo {
namespace {

/// A plot lower than this takes a finer line.
constexpr double lowPlot = 100;
constexpr double dotRadius = 1;
/// Smoothing a long line costs far more than smoothing its pieces.
constexpr qsizetype pointsPerStroke = 16;

} // namespace

CurveLayer::CurveLayer(Kind kind, const QRectF& plot)
    : kind_(kind), area_(0, -plot.height(), plot.width(), plot.height())
{
    setPosition(plot.bottomLeft());
    setMask(plot);
}

void CurveLayer::show(const Curve& curve)
{
    curve_ = curve;
    repaint();
}

void CurveLayer::paint(QPainter& painter, const Ink& ink) const
{
    if (kind_ == Fill)
        paintFill(painter, ink);
    else
        paintLine(painter, ink.apply(0));
}

void CurveLayer::paintFill(QPainter& painter, const Ink& ink) const
{
    // Sloping edges lie under the line, so they need no smoothing.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink.apply(0, 0.5));
    painter.drawPolygon(curve_.fill);
    painter.setBrush(ink.apply(0));
    painter.drawPolygon(curve_.band);
}

void CurveLayer::paintLine(QPainter& painter, const QColor& colour) const
{
    const QPolygonF& line = curve_.line;
    const double lineWidth = area_.height() < lowPlot ? 1.1 : 1.5;
    painter.setPen(QPen(colour, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (qsizetype first = 0; first + 1 < line.size(); first += pointsPerStroke - 1)
        painter.drawPolyline(&line[first], static_cast<int>(std::min(pointsPerStroke, line.size() - first)));

    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const QPointF dot : curve_.dots)
        painter.drawEllipse(dot, dotRadius, dotRadius);

    // A column is never thinner than a pixel of the screen, however small the graph is shown.
    const double leastWidth = 1 / std::sqrt(std::abs(painter.deviceTransform().determinant()));
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QRectF& column : curve_.solid)
        painter.fillRect(QRectF(column.topLeft(), QSizeF(std::max(1.0, leastWidth), column.height())), colour);
}

} // namespace lumo
