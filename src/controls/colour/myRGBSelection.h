#pragma once

#include "controls/colour/Colour.h"

namespace lumo {

/// The disc of all colours, `size` across, around its origin. It is as sharp as the screen it is on.
class myRGBSelection : public Node {
public:
    explicit myRGBSelection(int size) : size_(size) {}

    /// The colour under the finger, which may be outside the disc.
    Rgb getColor() const;
    /// Where the disc shows this colour.
    QPoint getXY(const Hue& colour) const;

protected:
    QRectF ownBounds() const override;
    bool covers(QPointF point) const override;
    void paint(QPainter& painter, const Ink& ink) const override;

private:
    int size_;
};

} // namespace lumo
