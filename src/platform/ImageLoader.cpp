#include "platform/ImageLoader.h"

#include <QBuffer>
#include <QImageReader>

#include <optional>

namespace lumo {
namespace {

/// The decoder fills a cut JPEG with grey and calls it a success. Neither marker can occur within compressed data, so a
/// whole picture has its end marker behind its last scan (an embedded thumbnail has both before it).
bool isWholeJpeg(const QByteArray& bytes)
{
    const qsizetype lastScan = bytes.lastIndexOf("\xFF\xDA");
    return lastScan >= 0 && bytes.indexOf("\xFF\xD9", lastScan) >= 0;
}

std::optional<ImageLoader::Picture> decode(QByteArray bytes, QSize fitInto)
{
    // Naming the format keeps every other decoder away from what the network sends.
    const bool jpeg = bytes.startsWith("\xFF\xD8");
    if (jpeg ? !isWholeJpeg(bytes) : !bytes.startsWith("\x89PNG"))
        return std::nullopt;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, jpeg ? "jpeg" : "png");
    reader.setAutoDetectImageFormat(false);

    const QSize ownSize = reader.size();
    if (ownSize.isEmpty() || qint64{ownSize.width()} * ownSize.height() > ImageLoader::maxPixels)
        return std::nullopt;
    if (!fitInto.isEmpty() && ownSize.boundedTo(fitInto) != ownSize)
        reader.setScaledSize(ownSize.scaled(fitInto, Qt::KeepAspectRatio).expandedTo({1, 1}));

    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // The two formats that are painted without a conversion.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return ImageLoader::Picture{std::move(image), ownSize};
}

} // namespace

ImageLoader::ImageLoader()
{
    request_.silenceLimitMs = silenceLimitMs;
    request_.sizeLimit = maxBytes;
    request_.onError = [this](const HttpError&) { onError(); };
}

void ImageLoader::load(const QString& url, QSize fitInto)
{
    cancel();
    request_.onComplete = [this, fitInto](const QByteArray& bytes) {
        decoding_.start([bytes, fitInto] { return decode(bytes, fitInto); },
                        [this](const std::optional<Picture>& picture) { picture ? onComplete(*picture) : onError(); });
    };
    request_.get(url);
}

void ImageLoader::cancel()
{
    request_.cancel();
    decoding_.cancel();
}

} // namespace lumo
