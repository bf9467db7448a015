#pragma once

#include "data/store/Records.h"
#include "platform/Clock.h"
#include "platform/ImageLoader.h"
#include "platform/Picture.h"

#include <array>

namespace lumo {

/// Where a camera has its still picture; empty when its record does not say. It may hold a password.
QString pictureAddress(const PageRecord& camera);

/// Keeps a view's picture alive by fetching it again and again, one fetch at a time, until it is destroyed.
class myCameraLoader {
public:
    static constexpr int retryMs = 5000;

    struct View {
        /// The first picture is fitted into this box, in the coordinates of `mcImage`.
        QRectF box;
        /// Nothing of a picture shows outside it.
        QPainterPath outline;
        Node& mcImage;
        Node& mcNoSignal;
    };

    myCameraLoader(View view, QString address);

private:
    void load();
    void show(const ImageLoader::Picture& picture);
    void showSignal(bool present);
    /// The room that the next picture needs, in the view's coordinates.
    QSizeF room() const;

    struct Fit {
        QPointF corner;
        QSizeF size;
        double scale;
    };
    static Fit fit(QSizeF picture, const QRectF& box);

    View view_;
    QString address_;
    std::array<Picture*, 2> buffers_;
    size_t loading_ = 1;
    std::optional<Fit> fit_;
    ImageLoader images_;
    Timer nextStep_{0, [this] { load(); }, Timer::Once};
};

} // namespace lumo
