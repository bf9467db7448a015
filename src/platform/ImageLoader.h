#pragma once

#include "platform/BackgroundJob.h"
#include "platform/HttpRequest.h"

#include <QImage>

namespace lumo {

/// Fetches one JPEG or PNG picture at a time and decodes it off the main thread. Loading again, `cancel` and
/// destruction drop the running load without a report. The slots may load again or destroy the loader.
class ImageLoader {
public:
    struct Picture {
        QImage image;  ///< Reduced when a smaller size was wanted.
        QSize ownSize; ///< As the server sent it.
    };

    static constexpr qint64 silenceLimitMs = 10'000;
    static constexpr qint64 maxBytes = 16 * 1024 * 1024;
    static constexpr qint64 maxPixels = 36'000'000;

    ImageLoader();

    /// A picture larger than `fitInto` (in pixels) is reduced to fit while it is decoded, which is much cheaper than
    /// decoding all of it. It keeps its proportions and is never enlarged.
    void load(const QString& url, QSize fitInto = {});
    void cancel();
    bool running() const { return request_.running() || decoding_.running(); }

    CallbackSlot<const Picture&> onComplete;
    /// No answer, an error answer, or no whole picture within the limits.
    CallbackSlot<> onError;

private:
    HttpRequest request_;
    BackgroundJob decoding_;
};

} // namespace lumo
