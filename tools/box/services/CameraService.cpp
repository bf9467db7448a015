/*
 * Serves painted pictures of the garden as JPEG over HTTP. Fixed cameras are told apart by the
 * file name in the path. The steered one stores a starting gaze, a time and a speed, from which
 * `gaze()` works out the present view when asked; a steering request first settles that view and
 * then changes the speed or jumps to a preset.
 */
#include "box/services/CameraService.h"

#include "box/Box.h"

#include <QBuffer>

#include <cmath>

namespace lumo::box {
namespace {

constexpr QSize fixedSize(768, 432);
constexpr QSize steeredSize(960, 720);
constexpr QSize fullSize(1920, 1080);

const QMap<QString, Gaze> fixedGazes = {
    {"door", {{1600, 770}, 620}},
    {"drive", {{620, 850}, 1200}},
    {"pool", {{2530, 770}, 900}},
    {"lake", {{2350, 470}, 1100}},
};

/// By their numbers, from 1: the house, the garage, the pool.
const QList<Gaze> presets = {{{1600, 680}, 1300}, {{560, 780}, 800}, {{2530, 760}, 860}};

QByteArray jpeg(const QImage& picture)
{
    QBuffer file;
    picture.save(&file, "JPEG", 85);
    return file.data();
}

Reply pictureReply(const QByteArray& bytes, qint64 delayMs)
{
    return {.body = bytes, .contentType = "image/jpeg", .delayMs = delayMs};
}

/// The noise of a sensor, which makes a picture as large and as dear to decode as a real one.
QImage grainy(QImage picture)
{
    QRandomGenerator random(1);
    auto* const pixels = reinterpret_cast<QRgb*>(picture.bits());
    // One random number from 0 to 15 goes to all three colours, so 9 becomes 0x090909 and only the
    // low four bits of each change. The walk needs 32 bits per pixel.
    for (qsizetype n = 0; n < qsizetype{picture.width()} * picture.height(); ++n)
        pixels[n] ^= random.bounded(16u) * 0x010101;
    return picture;
}

} // namespace

CameraService::CameraService(Box& box) : start_(presets.first())
{
    HttpServer& http = box.http();
    http.route(fixedPath, [this](const Request& request) { return fixedPicture(request); });
    http.route(steeringPath, [this](const Request& request) { return steer(request); });
    http.route(picturePath, [this](const Request&) {
        return pictureReply(jpeg(paintGarden(steeredSize, gaze(), Clock::localNow())), steeredPaceMs);
    });
    for (const char* path : {picturePath, steeringPath})
        http.protect(path, {Login::Digest, user, password});
}

QString CameraService::address(const QString& name)
{
    return QString("http://%1:%2/camera/%3.jpg").arg(Box::host, httpPortMark, name);
}

QString CameraService::deadAddress()
{
    return QString("http://%1:1/camera.jpg").arg(Box::host);
}

Gaze CameraService::gaze() const
{
    // At full speed it crosses a third of its picture in a second.
    const QVector3D way = speed_ * float(Clock::ticks() - startedAt_) / 300'000;
    // One second at zoom 100 gives a z of 1/3, and exp(-1/3) is about 0.72, so a width of 1300
    // shrinks to about 930.
    const Gaze moved{start_.centre + QPointF(way.x(), -way.y()) * start_.width, start_.width * std::exp(-way.z())};
    return moved.heldInside(steeredSize);
}

void CameraService::sendFlatOut()
{
    for (const Gaze& each : fixedGazes)
        film_ << jpeg(grainy(paintGarden(fullSize, each, Clock::localNow())));
}

Reply CameraService::fixedPicture(const Request& request)
{
    const QString name = request.path.section('/', -1).section('.', 0, 0);
    if (!fixedGazes.contains(name))
        return Reply::error(404);
    // A filled film is the switch for full speed. Its frames go out in turn, counted across all
    // fixed cameras, whichever was asked for.
    if (!film_.isEmpty())
        return pictureReply(film_[framesSent_++ % film_.size()], 0);
    return pictureReply(jpeg(paintGarden(fixedSize, fixedGazes[name], Clock::localNow())), fixedPaceMs);
}

Reply CameraService::steer(const Request& request)
{
    // Settled before the start time is overwritten; the other way round no time would have passed
    // and the camera would jump back.
    start_ = gaze();
    startedAt_ = Clock::ticks();
    const auto speed = [](const QString& text) { return float(std::clamp(text.toInt(), -100, 100)); };
    if (const QString pair = request.fields.value("continuouspantiltmove"); !pair.isEmpty()) {
        // Zoom keeps its speed here, as pan and tilt do below, so "0,0" stops only those two.
        speed_ = {speed(pair.section(',', 0, 0)), speed(pair.section(',', 1, 1)), speed_.z()};
    } else if (const QString zoom = request.fields.value("continuouszoommove"); !zoom.isEmpty()) {
        speed_.setZ(speed(zoom));
    } else if (const int n = request.fields.value("gotoserverpresetno").toInt(); n >= 1 && n <= presets.size()) {
        start_ = presets[n - 1];
        speed_ = {};
    } else {
        return Reply::error(400);
    }
    return {"OK"};
}

} // namespace lumo::box
