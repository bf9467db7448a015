#include "monitoring/cameras/myCameraLoader.h"

#include "connections/camAxis.h"

namespace lumo {
namespace {

/// From these proportions on a picture fills the width of its box; a narrower one fills the height.
constexpr double wide = 4.0 / 3;
/// The last picture of a camera that has failed must not pass for a live one.
constexpr double staleOpacity = 0.15;

} // namespace

QString pictureAddress(const PageRecord& camera)
{
    const QString maker = camera.param.text("camManufacture");
    if (maker != "axis")
        return maker == "std" ? camera.param_int.label("URL_jpg") : QString();
    ControlParams request = camera.param_int.clone();
    request.set("function", "img");
    return camAxis::getUrlFunction(request);
}

myCameraLoader::myCameraLoader(View view, QString address)
    : view_(std::move(view)),
      address_(std::move(address)), buffers_{&view_.mcImage.add<Picture>(), &view_.mcImage.add<Picture>()}
{
    for (Picture* buffer : buffers_)
        buffer->setOutline(view_.outline);
    images_.onComplete = [this](const ImageLoader::Picture& picture) {
        show(picture);
        load();
    };
    images_.onError = [this] {
        showSignal(false);
        nextStep_.restart(retryMs);
    };
    // By the next event the view has its place on the screen, and it is known how many pixels the picture needs.
    if (!address_.isEmpty())
        nextStep_.start();
}

void myCameraLoader::load()
{
    loading_ = 1 - loading_;
    buffers_[loading_]->setVisible(false);
    buffers_[loading_]->setImage({});
    images_.load(address_, pixelsFor(view_.mcImage, room()));
}

void myCameraLoader::show(const ImageLoader::Picture& picture)
{
    if (!fit_)
        fit_ = fit(picture.ownSize, view_.box);
    Picture& buffer = *buffers_[loading_];
    buffer.setBox({fit_->corner, QSizeF(picture.ownSize) * fit_->scale});
    buffer.setImage(picture.image);
    buffer.setVisible(true);
    showSignal(true);
}

void myCameraLoader::showSignal(bool present)
{
    view_.mcNoSignal.setVisible(!present);
    view_.mcImage.setOpacity(present ? 1 : staleOpacity);
}

QSizeF myCameraLoader::room() const
{
    return fit_ ? fit_->size : view_.box.size().expandedTo({0, view_.box.width() / wide});
}

myCameraLoader::Fit myCameraLoader::fit(QSizeF picture, const QRectF& box)
{
    const bool fillsWidth = picture.width() / picture.height() >= wide;
    const double scale = fillsWidth ? box.width() / picture.width() : box.height() / picture.height();
    return {box.center() - QPointF(picture.width(), picture.height()) * scale / 2, picture * scale, scale};
}

} // namespace lumo
