#pragma once

#include "controls/PageTile.h"
#include "shell/services/ScrollOrTap.h"

namespace lumo {

/// The layer that scrolls: the tiles, their headers, and over both the zone that takes the presses.
/// Its origin lies on the axis that the page is laid out around, at the top of the content.
class PageContent : public Node {
public:
    /// Above the first header, and above the layer itself when it is not scrolled.
    static constexpr double topMargin = 20;

    explicit PageContent(QSizeF pageSize);

    /// Called with the point of the press, in the coordinates that the tiles are placed in.
    CallbackSlot<QPointF> onTap;

    QSizeF pageSize() const { return pageSize_; }
    /// In the order in which they were added.
    const std::vector<PageTile*>& tiles() const { return tiles_; }
    /// Where a tile takes presses, in this layer's coordinates.
    static QRectF areaOf(const PageTile& tile) { return tile.transform().mapRect(tile.touchArea()); }

    PageTile& addTile(std::unique_ptr<PageTile> tile);
    Node& headerLayer() { return headerLayer_; }
    /// Ends a layout: spreads the press zone over it, works out how far it scrolls and shows its top.
    void finish();
    /// Releases and removes the tiles and the headers. Nothing takes presses or scrolls until the next `finish`.
    void clear();
    void unselectAll();

private:
    QSizeF pageSize_;
    Node& tileLayer_;
    Node& headerLayer_;
    Zone& pressZone_;
    std::vector<PageTile*> tiles_;
    ScrollOrTap gesture_{*this};
};

} // namespace lumo
