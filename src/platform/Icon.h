#pragma once

#include "platform/Shape.h"

namespace lumo {

/// A symbol of the icon font, in a square of this size around its origin.
class Icon : public Shape {
public:
    Icon(char32_t codePoint, double size, Rgb colour = 0);

    /// The same outline for use in a drawing of one's own. Empty when the font has no such symbol.
    static QPainterPath outline(char32_t codePoint, double size);

protected:
    QRectF ownBounds() const override { return square_; }
    bool covers(QPointF point) const override { return square_.contains(point); }

private:
    QRectF square_;
};

} // namespace lumo
