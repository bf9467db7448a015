#pragma once

#include "platform/Node.h"

#include <QImage>
#include <QPainterPath>

namespace lumo {

/// A bitmap stretched over a box.
class Picture : public Node {
public:
    explicit Picture(const QRectF& box = {}) : box_(box) {}

    const QImage& image() const { return image_; }
    void setImage(QImage image);
    void setBox(const QRectF& box) { change(box_, box); }
    /// Trims the picture to a shape, such as a card with round corners.
    void setOutline(const QPainterPath& outline) { change(outline_, outline); }

protected:
    QRectF ownBounds() const override { return box_; }
    void paint(QPainter& painter, const Ink& ink) const override;

private:
    QRectF box_;
    QImage image_;
    QPainterPath outline_;
};

/// How many pixels of the display an area of this size takes up in the node.
QSize pixelsFor(const Node& node, QSizeF size);

/// The bytes of a PNG file.
QByteArray encodePng(const QImage& image);

} // namespace lumo
