#include "platform/Renderer.h"

#include "platform/Numbers.h"
#include "platform/Shape.h"

#include <QPainter>

namespace lumo {
namespace {

/// Project data can place and scale a control absurdly; the rasteriser is only sound near the window.
const QRectF drawableArea(-1e6, -1e6, 2e6, 2e6);

/// Too small to be worth hiding anything behind.
constexpr int smallestCover = 100 * 100;
/// The same for a card: there are many, and each one frays the region that is left.
constexpr int smallestCardCover = 400 * 400;

// Qt shares a translucent fill of a hundred spans or more among its threads, and waking them costs several times as
// much as a small fill does. So small drawings are made opaque and then blended, and rectangles are filled in bands.
constexpr double largestLayer = 600 * 600;
constexpr int bandHeight = 64;

void fill(QPainter& painter, const QRegion& region, const QColor& colour)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QRect& rect : region) {
        for (int y = rect.top(); y <= rect.bottom(); y += bandHeight)
            painter.fillRect(rect & QRect(rect.left(), y, rect.width(), bandHeight), colour);
    }
}

Rgb blend(const QColor& over, Rgb under)
{
    const auto mix = [share = over.alphaF()](int top, int bottom) {
        return roundToInt(bottom + (top - bottom) * share);
    };
    return qRgb(mix(over.red(), qRed(under)), mix(over.green(), qGreen(under)), mix(over.blue(), qBlue(under)));
}

QRect wholePixels(const QRectF& rect)
{
    const QRectF held = rect & drawableArea;
    return {QPoint(roundToInt(held.left()), roundToInt(held.top())),
            QPoint(roundToInt(held.right()) - 1, roundToInt(held.bottom()) - 1)};
}

/// A thin line keeps one thickness wherever it falls, and never vanishes.
QRect crispRect(const QRectF& rect)
{
    constexpr double thin = 3;
    QRect pixels = wholePixels(rect);
    if (rect.width() < thin)
        pixels.setWidth(std::max(1, roundToInt(rect.width())));
    if (rect.height() < thin)
        pixels.setHeight(std::max(1, roundToInt(rect.height())));
    return pixels;
}

void paintHalo(QPainter& painter, const QRectF& bounds, const Glow& glow, const Ink& ink)
{
    constexpr int rings = 8;
    const double width = glow.blur / rings;
    painter.setBrush(Qt::NoBrush);
    for (int ring = 0; ring < rings; ++ring) {
        const double reach = (ring + 0.5) * width;
        painter.setPen(QPen(ink.apply(glow.colour, glow.alpha * (1 - reach / glow.blur)), width));
        painter.drawRoundedRect(bounds.adjusted(-reach, -reach, reach, reach), reach, reach);
    }
}

} // namespace

QColor Renderer::Item::colour() const
{
    const std::optional<Rgb> own = node->plainFill();
    return ink.apply(own ? *own : static_cast<const Shape*>(node)->colour());
}

void Renderer::render(QPainter& painter, const Node& root, const QTransform& view, const QRegion& region,
                      std::optional<Rgb> background)
{
    Renderer renderer(region);
    renderer.collect(root, view, {}, region.boundingRect());
    renderer.dropHiddenItems();
    renderer.paint(painter, background);
}

void Renderer::collect(const Node& node, const QTransform& toDevice, Ink ink, QRect clip)
{
    if (node.extent().isEmpty() || !toDevice.mapRect(node.extent()).adjusted(-1, -1, 1, 1).intersects(clip))
        return;
    if (node.mask_)
        clip &= wholePixels(toDevice.mapRect(*node.mask_));
    ink = {ink.tint ? ink.tint : node.tint_, ink.opacity * node.opacity_};
    const QTransform transform = node.transform() * toDevice;

    if (node.glow_)
        items_.push_back({Item::Halo, &node, transform, ink, clip, clip});
    if (const QRectF inked = transform.mapRect(node.inkBounds()); !inked.isEmpty() && drawableArea.contains(inked)) {
        if (node.plainFill() && transform.type() <= QTransform::TxScale) {
            addPlainRect({Item::PlainRect, &node, transform, ink, clip, crispRect(inked) & clip});
        } else {
            const bool layered = ink.opacity < 1 && inked.width() * inked.height() <= largestLayer;
            const QRect area = inked.toAlignedRect().adjusted(-1, -1, 1, 1) & clip;
            items_.push_back({layered ? Item::Layer : Item::Drawing, &node, transform, ink, clip, area});
        }
    }
    for (const auto& child : node.children_)
        collect(*child, transform, ink, clip);
}

void Renderer::addPlainRect(Item item)
{
    // A veil straight over an opaque background is one opaque colour, and then hides that background.
    if (item.ink.opacity < 1 && !items_.empty()) {
        const Item& below = items_.back();
        if (below.kind == Item::PlainRect && below.ink.opacity >= 1 && below.area.contains(item.area))
            item.ink = {blend(item.colour(), below.colour().rgb())};
    }
    items_.push_back(std::move(item));
}

void Renderer::dropHiddenItems()
{
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (!uncovered_.intersects(item->area)) {
            item->node = nullptr;
        } else if (item->kind == Item::PlainRect) {
            item->bare = uncovered_ & item->area;
            if (item->ink.opacity >= 1 && item->area.width() * item->area.height() >= smallestCover)
                uncovered_ -= item->area;
        } else if (item->kind != Item::Halo) {
            useInterior(*item);
        }
    }
    std::erase_if(items_, [](const Item& item) { return !item.node; });
}

/// What changes is mostly well inside a card. There its face is a plain rectangle, and its outline is not seen.
void Renderer::useInterior(Item& item)
{
    const auto* shape = dynamic_cast<const Shape*>(item.node);
    if (!shape || !shape->outline_.interior.isValid() || item.transform.type() > QTransform::TxScale)
        return;
    const QRect interior = wholePixels(item.transform.mapRect(shape->outline_.interior)).adjusted(2, 2, -2, -2);
    if (!interior.isValid())
        return;

    item.bare = uncovered_ & item.area;
    if (interior.contains(item.bare.boundingRect())) {
        item.kind = Item::PlainRect;
        if (shape->stroke_)
            item.node = nullptr;
    }
    if (!shape->stroke_ && item.ink.opacity >= 1 && qint64(interior.width()) * interior.height() >= smallestCardCover)
        uncovered_ -= interior & item.clip;
}

void Renderer::paintLayer(QPainter& painter, const Item& item)
{
    QImage layer(item.area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter onLayer(&layer);
        onLayer.setRenderHint(QPainter::Antialiasing);
        onLayer.setTransform(item.transform * QTransform::fromTranslate(-item.area.left(), -item.area.top()));
        item.node->paint(onLayer, {item.ink.tint});
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setOpacity(item.ink.opacity);
    painter.drawImage(item.area.topLeft(), layer);
    painter.setOpacity(1);
}

void Renderer::paint(QPainter& painter, std::optional<Rgb> background) const
{
    const double ratio = painter.device()->devicePixelRatio();
    const QTransform inDevicePixels = QTransform::fromScale(1 / ratio, 1 / ratio);

    painter.setTransform(inDevicePixels);
    if (background)
        fill(painter, uncovered_, QColor(*background));

    QRect clip;
    for (const Item& item : items_) {
        painter.setTransform(inDevicePixels);
        // A clip of one rectangle within the region is the cheap one. Each item gets the rectangle around the pieces of
        // the region that it reaches, which is one of them wherever they lie apart; an item across several is still
        // drawn only once.
        const QRect reach = region_.rectCount() > 1 ? item.clip & (region_ & item.area).boundingRect() : item.clip;
        if (std::exchange(clip, reach) != reach)
            painter.setClipRect(clip);
        if (item.kind == Item::PlainRect) {
            fill(painter, item.bare, item.colour());
            continue;
        }
        if (item.kind == Item::Layer) {
            paintLayer(painter, item);
            continue;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(item.transform * inDevicePixels);
        if (item.kind == Item::Halo)
            paintHalo(painter, item.node->ownBounds(), *item.node->glow_, item.ink);
        else
            item.node->paint(painter, item.ink);
    }
}

} // namespace lumo
