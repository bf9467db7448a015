/*
 * Measures how a page of nine cameras holds up while pictures are requested over and over. A timer
 * on the event loop does two jobs: the gaps between its ticks show how long the loop was blocked,
 * and each tick counts the requests that the box has recorded. A first stretch of pictures goes
 * unreported, then memory is sampled before and after a long timed run.
 */
#include "bench/Bench.h"
#include "bench/Frame.h"
#include "box/demo/Cameras.h"
#include "box/services/CameraService.h"

#include <QEventLoop>
#include <QTimer>

namespace lumo {
namespace {

constexpr int cameraCount = 9;

box::Project gatehouse()
{
    box::Project project;
    box::Group& group = project.building("Gatehouse").category("camera").group("Site");
    for (int n = 1; n <= cameraCount; ++n)
        addCamera(group, QString("Camera %1").arg(n), box::CameraService::address("door"));
    return project;
}

/// Lets the real event loop run for this many pictures, and answers how long it kept a timer of 1 ms waiting each time.
std::vector<double> watch(AppDriver& app, size_t pictures)
{
    constexpr double patienceMs = 10'000;
    std::vector<double> waits;
    size_t asked = 0;
    double lastTick = Clock::stopwatch();
    double lastRequest = lastTick;
    QEventLoop loop;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.callOnTimeout([&] {
        const double now = Clock::stopwatch();
        // Each wait runs from tick to tick, so it includes the timer's own 1 ms.
        waits.push_back(now - std::exchange(lastTick, now));
        // Clearing the record makes the next tick count new requests only. Several may fall into
        // one tick, so asked can end above pictures.
        if (const size_t requests = app.box.http().record().size()) {
            asked += requests;
            lastRequest = now;
            app.box.clearRecord();
        }
        if (asked >= pictures || now - lastRequest > patienceMs)
            loop.quit();
    });
    probe.start(1);
    loop.exec();
    if (asked < pictures)
        throw DriverError("The pictures have stopped coming");
    return waits;
}

/// The median over a hundred pictures: at any one moment it depends on how many are being decoded.
double memoryWhileWatching(AppDriver& app)
{
    return Bench::median(10, [&] {
        watch(app, 10);
        return Bench::memoryMiB();
    });
}

const Bench::Case cameras("cameras", [] {
    const double frame = Bench::frameMs();
    AppDriver app({.project = gatehouse(), .screenSize = Bench::screenSize});
    app.openCategory("camera");
    app.box.service<box::CameraService>().sendFlatOut();
    app.box.http().releaseHeld();

    watch(app, 450);
    const double memory = memoryWhileWatching(app);
    std::vector<double> waits;
    const double duration = Bench::time([&] { waits = watch(app, 4400); });
    // With a frame of 15 ms, a 99th percentile of 30 ms is reported as 2.
    Bench::report("cameras.stall_frames", Bench::percentile(std::move(waits), 99) / frame);
    Bench::report("cameras.growth_percent", 100 * (memoryWhileWatching(app) / memory - 1));
    Bench::report("cameras.pictures_per_second", 4400 / duration * 1000);
});

} // namespace
} // namespace lumo
