#pragma once

#include "platform/Node.h"

#include <QRegion>

namespace lumo {

/// Paints the part of a display tree that lies in a region, and of that only what nothing opaque hides.
class Renderer {
public:
    /// The region is in device pixels, and `view` leads there from the root's parent.
    /// What the tree leaves bare gets the background, if there is one.
    static void render(QPainter& painter, const Node& root, const QTransform& view, const QRegion& region,
                       std::optional<Rgb> background);

private:
    struct Item {
        enum Kind { Drawing, Layer, PlainRect, Halo } kind;
        const Node* node;
        QTransform transform;
        Ink ink;
        QRect clip;
        QRect area;
        QRegion bare; ///< Of a plain rectangle: what is left to fill.

        QColor colour() const;
    };

    explicit Renderer(const QRegion& region) : region_(region), uncovered_(region) {}

    void collect(const Node& node, const QTransform& toDevice, Ink ink, QRect clip);
    void addPlainRect(Item item);
    void dropHiddenItems();
    void useInterior(Item& item);
    static void paintLayer(QPainter& painter, const Item& item);
    void paint(QPainter& painter, std::optional<Rgb> background) const;

    const QRegion region_;
    QRegion uncovered_;
    std::vector<Item> items_;
};

} // namespace lumo
