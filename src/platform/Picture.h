#pragma once

#include "platform/Node.h"

#include <QImage>

namespace lumo {

/// A bitmap stretched over a box.
class Picture : public Node {
public:
    explicit Picture(const QRectF& box = {}) : box_(box) {}

    const QImage& image() const { return image_; }
    void setImage(QImage image);
    void setBox(const QRectF& box) { change(box_, box); }

protected:
    QRectF ownBounds() const override { return box_; }
    void paint(QPainter& painter, const Ink& ink) const override;

private:
    QRectF box_;
    QImage image_;
};

/// The bytes of a PNG file.
QByteArray encodePng(const QImage& image);

} // namespace lumo
