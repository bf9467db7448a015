#include "controls/colour/myRGBSelection.h"

#include "platform/Paths.h"

#include <QPainter>

#include <algorithm>

namespace lumo {
namespace {

constexpr int largestPicture = 2048;

/// The pure colours are reached short of the edge, so that a finger finds them easily.
double innerRadius(int size)
{
    return size / 2.0 * 0.9;
}

QImage drawDisc(int size)
{
    QImage disc(size, size, QImage::Format_ARGB32_Premultiplied);
    const double radius = size / 2.0;
    for (int row = 0; row < size; ++row) {
        auto* pixels = reinterpret_cast<QRgb*>(disc.scanLine(row));
        for (int column = 0; column < size; ++column) {
            const QPointF offset(column + 0.5 - radius, row + 0.5 - radius);
            const double inside = radius + 0.5 - std::sqrt(QPointF::dotProduct(offset, offset));
            const QRgb alpha = roundToInt(std::clamp(inside, 0.0, 1.0) * 255);
            pixels[column] = alpha ? qPremultiply(alpha << 24 | wheelColour(offset, innerRadius(size))) : 0;
        }
    }
    return disc;
}

} // namespace

Rgb myRGBSelection::getColor() const
{
    const int half = size_ / 2;
    const auto offset = [&](double place) { return std::clamp(truncateToInt(place + half), 1, size_ - 1) - half; };
    return wheelColour(QPoint(offset(pointer().x()), offset(pointer().y())), innerRadius(size_));
}

QPoint myRGBSelection::getXY(const Hue& colour) const
{
    return wheelPoint(colour, innerRadius(size_));
}

QRectF myRGBSelection::ownBounds() const
{
    return centredRect(size_, size_);
}

bool myRGBSelection::covers(QPointF point) const
{
    return std::hypot(point.x(), point.y()) <= size_ / 2.0;
}

void myRGBSelection::paint(QPainter& painter, const Ink& ink) const
{
    // All wheels are alike and the screen keeps its size, so one picture serves them for as long as the app runs.
    static QImage disc;

    const QTransform toPixels = painter.deviceTransform();
    const QRectF target = toPixels.mapRect(ownBounds());
    const int pixels = roundToInt(target.width());
    const bool flat =
        toPixels.type() <= QTransform::TxScale && pixels == roundToInt(target.height()) && pixels <= largestPicture;
    if (flat ? disc.width() != pixels : disc.isNull())
        disc = drawDisc(flat ? pixels : size_);

    painter.save();
    painter.setOpacity(ink.opacity);
    if (flat) {
        // Pixel for pixel, which is a plain copy.
        painter.setTransform(toPixels.inverted(), true);
        painter.drawImage(QPoint(roundToInt(target.left()), roundToInt(target.top())), disc);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(ownBounds(), disc);
    }
    painter.restore();
}

} // namespace lumo
