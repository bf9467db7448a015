#pragma once

#include "platform/Node.h"

#include <QPainterPath>

namespace lumo {

/// The pen of an outline, with round ends and corners. It adds nothing to the shape's bounds.
struct Stroke {
    double width = 1;
};

/// A filled or outlined vector shape in one colour. Most are tinted, and their own colour then does not matter.
class Shape : public Node {
public:
    explicit Shape(const QPainterPath& path = {}, Rgb colour = 0);
    Shape(const QPainterPath& path, Stroke stroke, Rgb colour = 0);
    /// A plain rectangle, drawn on whole pixels: right for backgrounds and for straight thin lines.
    explicit Shape(const QRectF& rect, Rgb colour = 0);

    const QPainterPath& path() const { return outline_.path; }
    /// `interior` is a rectangle inside the path that its edge stays out of. It makes repainting what lies there cheap.
    void setPath(const QPainterPath& path, const QRectF& interior = {});
    void setRect(const QRectF& rect);

    Rgb colour() const { return colour_; }
    void setColour(Rgb colour) { change(colour_, colour); }

protected:
    QRectF ownBounds() const override { return outline_.bounds; }
    QRectF inkBounds() const override;
    bool covers(QPointF point) const override;
    void paint(QPainter& painter, const Ink& ink) const override;
    std::optional<Rgb> plainFill() const override;

private:
    friend class Renderer;

    struct Outline {
        QPainterPath path;
        QRectF bounds;
        bool plainRect = false;
        QRectF interior;

        bool operator==(const Outline&) const = default;
    };

    Outline outline_;
    Rgb colour_;
    std::optional<Stroke> stroke_;
};

/// A rectangle that takes presses and shows nothing until its opacity is raised.
class Zone : public Shape {
public:
    explicit Zone(const QRectF& rect = {}) : Shape(rect) { setOpacity(0); }
};

} // namespace lumo
