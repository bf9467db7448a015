#pragma once

#include "platform/Node.h"
#include "shell/services/Pictogram.h"

namespace lumo {

/// Shows one pictogram at a time, in a square around its origin. A new one shows the empty pictogram.
class mySymbol : public Node {
public:
    static constexpr double defaultSize = 32;

    explicit mySymbol(double size = defaultSize) : size_(size) {}
    explicit mySymbol(Pictogram pictogram, double size = defaultSize) : size_(size) { show(pictogram); }

    void show(Pictogram pictogram);
    /// A number that names no pictogram, NaN included, shows the empty one.
    void show(double number);
    Pictogram pictogram() const { return pictogram_; }

    /// Whether the shown pictogram may be tinted; the others have colours of their own.
    bool color = false;

protected:
    QRectF ownBounds() const override { return {-size_ / 2, -size_ / 2, size_, size_}; }
    bool covers(QPointF point) const override { return pictogram_ != Pictogram::Empty && Node::covers(point); }
    void paint(QPainter& painter, const Ink& ink) const override;

private:
    double size_;
    Pictogram pictogram_ = Pictogram::Empty;
};

} // namespace lumo
