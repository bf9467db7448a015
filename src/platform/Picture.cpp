/*
 * Paints a bitmap into its box, recoloured when a tint applies and cut to the outline when there
 * is one. Painting first settles the image, then either draws it directly or uses it as a texture
 * whose position is worked out in device pixels. Two helpers measure a node's area in display
 * pixels and encode an image as PNG.
 */
#include "platform/Picture.h"

#include "platform/Numbers.h"
#include "platform/Screen.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>

namespace lumo {
namespace {

QImage silhouette(const QImage& image, Rgb colour)
{
    QImage flat = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&flat);
    // SourceIn keeps the alpha already in the image and replaces its colour, so soft edges
    // survive.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(flat.rect(), QColor(colour));
    return flat;
}

/// From the image to the painter. An image that was made for its box lands pixel on pixel, which is sharp and cheap.
QTransform placement(const QPainter& painter, QSizeF image, const QRectF& box)
{
    const QTransform toDevice = painter.deviceTransform();
    const QRectF shown = toDevice.mapRect(box);
    const QSizeF spare = image - shown.size();
    // Up to 1.5 pixels of difference counts as made for the box; anything else, or a rotated
    // painter, stretches the image.
    if (toDevice.isRotating() || std::max(std::abs(spare.width()), std::abs(spare.height())) > 1.5)
        return {box.width() / image.width(), 0, 0, box.height() / image.height(), box.x(), box.y()};
    // Half the spare goes to each side: 200 pixels shown at 199 start half a pixel earlier, then
    // snap to a whole one. The inverse is needed because the painter applies its own transform
    // after the brush's.
    return QTransform::fromTranslate(roundHalfUp(shown.x() - spare.width() / 2),
                                     roundHalfUp(shown.y() - spare.height() / 2)) *
           toDevice.inverted();
}

void fillWith(QPainter& painter, const QPainterPath& outline, const QImage& image, const QRectF& box)
{
    QBrush texture(image);
    texture.setTransform(placement(painter, image.size(), box));
    // A texture repeats, so the outer rim of an enlarged one would blend with its opposite edge.
    constexpr double rim = 0.4;
    painter.setClipRect(texture.transform().mapRect(QRectF(image.rect()).adjusted(rim, rim, -rim, -rim)),
                        Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, texture);
}

} // namespace

void Picture::setImage(QImage image)
{
    image_ = std::move(image);
    // The extent depends on the box alone, so a repaint is enough and no pixels are compared.
    repaint();
}

void Picture::paint(QPainter& painter, const Ink& ink) const
{
    if (image_.isNull())
        return;
    // Renderer sets a clip only when it differs from the last one it set, so the clip, opacity and
    // hints changed here must not leak into the next item.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(ink.opacity);
    const QImage inked = ink.tint ? silhouette(image_, *ink.tint) : image_;
    if (outline_.isEmpty())
        painter.drawImage(box_, inked);
    else
        fillWith(painter, outline_, inked, box_);
    painter.restore();
}

QSize pixelsFor(const Node& node, QSizeF size)
{
    const QTransform toWindow = node.screenTransform() * Screen::current()->view();
    // mapRect gives the enclosing upright rectangle, so a rotated node asks for more pixels. Parts
    // of a pixel round up: 100.2 becomes 101.
    const QSizeF pixels = toWindow.mapRect(QRectF({}, size)).size() * qGuiApp->devicePixelRatio();
    return {truncateToInt(std::ceil(pixels.width())), truncateToInt(std::ceil(pixels.height()))};
}

QByteArray encodePng(const QImage& image)
{
    QBuffer file;
    image.save(&file, "PNG");
    return file.data();
}

} // namespace lumo
