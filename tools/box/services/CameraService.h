#pragma once

#include "box/house/Garden.h"
#include "box/net/Http.h"
#include "box/services/Service.h"

#include <QVector3D>

namespace lumo::box {

/// The cameras in the garden. Like real ones they take a moment over each picture, which also lets a virtual clock move
/// on between two of them.
///
/// The fixed ones ("door", "drive", "pool", "lake") are plain addresses. The one that pans, tilts and zooms speaks the
/// Axis paths and asks for a login.
class CameraService : public Service {
public:
    static constexpr auto fixedPath = "/camera/*";
    static constexpr auto picturePath = "/jpg/image.jpg";
    static constexpr auto steeringPath = "/axis-cgi/com/ptz.cgi";
    static constexpr auto user = "viewer";
    static constexpr auto password = "garden";
    static constexpr int fixedPaceMs = 500;
    static constexpr int steeredPaceMs = 200;

    explicit CameraService(Box& box);

    /// The `URL_jpg` of a fixed camera.
    static QString address(const QString& name);
    /// One at which nobody listens.
    static QString deadAddress();

    /// Where the steered camera looks now.
    Gaze gaze() const;
    /// From here on the fixed cameras send 1920 x 1080 as fast as they are asked, so a sandbox no longer settles.
    void sendFlatOut();

private:
    Reply fixedPicture(const Request& request);
    Reply steer(const Request& request);

    /// The steered camera has been moving at `speed_` (pan, tilt, zoom; each from -100 to 100) since it looked there.
    Gaze start_;
    qint64 startedAt_ = 0;
    QVector3D speed_;
    QList<QByteArray> film_;
    qsizetype framesSent_ = 0;
};

} // namespace lumo::box
