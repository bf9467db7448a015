#include "platform/Picture.h"

#include <QBuffer>
#include <QPainter>

namespace lumo {
namespace {

QImage silhouette(const QImage& image, Rgb colour)
{
    QImage flat = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&flat);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(flat.rect(), QColor(colour));
    return flat;
}

} // namespace

void Picture::setImage(QImage image)
{
    image_ = std::move(image);
    repaint();
}

void Picture::paint(QPainter& painter, const Ink& ink) const
{
    if (image_.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(ink.opacity);
    painter.drawImage(box_, ink.tint ? silhouette(image_, *ink.tint) : image_);
    painter.restore();
}

QByteArray encodePng(const QImage& image)
{
    QBuffer file;
    image.save(&file, "PNG");
    return file.data();
}

} // namespace lumo
