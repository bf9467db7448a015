#include "pages/PageContent.h"

namespace lumo {
namespace {

/// The air below a page that is scrolled to its end.
constexpr double endMargin = 50;

} // namespace

PageContent::PageContent(QSizeF pageSize)
    : pageSize_(pageSize), tileLayer_(addPart("tiles")), headerLayer_(addPart("headers")),
      pressZone_(addPart<Zone>("pressZone"))
{
    setMask(QRectF({}, pageSize));
    gesture_.listenOn(pressZone_);
    gesture_.onTap = [this](QPointF point) { onTap(point); };
}

PageTile& PageContent::addTile(std::unique_ptr<PageTile> tile)
{
    tiles_.push_back(tile.get());
    return tileLayer_.adopt(std::move(tile));
}

void PageContent::finish()
{
    QRectF tileBounds;
    for (const PageTile* tile : tiles_)
        tileBounds |= areaOf(*tile);
    const QRectF headerBounds = headerLayer_.contentBounds();
    const QRectF all = tileBounds | headerBounds;
    // The last term reaches the lowest tile also when groups without tiles have pushed the first one down.
    const double height = std::max(
        {2 * topMargin + tileBounds.height(), topMargin + headerBounds.height(), tileBounds.bottom() - topMargin});
    pressZone_.setRect({all.left(), topMargin, all.width(), height});

    const double overhang = topMargin + height * Globals.page_elem_scale - pageSize_.height();
    if (overhang > 0)
        gesture_.setRange(ScrollOrTap::Range{-overhang - endMargin, topMargin});
    setY(topMargin);
}

void PageContent::clear()
{
    for (PageTile* tile : std::exchange(tiles_, {}))
        tile->deleteListener();
    tileLayer_.removeChildren();
    headerLayer_.removeChildren();
    pressZone_.setRect({});
    gesture_.cancel();
    gesture_.setRange({});
}

void PageContent::unselectAll()
{
    for (PageTile* tile : tiles_)
        tile->setColor(State::unselect);
}

} // namespace lumo
