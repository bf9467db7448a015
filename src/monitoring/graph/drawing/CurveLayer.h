#pragma once

#include "monitoring/graph/model/Curve.h"
#include "platform/Node.h"

namespace lumo {

/// One of the two layers of a plot's curve, which are tinted apart. Its origin is the plot's bottom left corner.
class CurveLayer : public Node {
public:
    enum Kind { Fill, Line };

    CurveLayer(Kind kind, const QRectF& plot);

    const Curve& curve() const { return curve_; }
    void show(const Curve& curve);

protected:
    QRectF ownBounds() const override { return area_; }
    void paint(QPainter& painter, const Ink& ink) const override;

private:
    void paintFill(QPainter& painter, const Ink& ink) const;
    void paintLine(QPainter& painter, const QColor& colour) const;

    Kind kind_;
    QRectF area_;
    Curve curve_;
};

} // namespace lumo
