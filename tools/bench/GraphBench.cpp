#include "bench/Bench.h"
#include "bench/Frame.h"
#include "box/services/GraphService.h"
#include "monitoring/graph/myGraphInfo.h"
#include "shell/services/Dates.h"

#include <QRandomGenerator>

namespace lumo {
namespace {

/// A day's wave under noise that fills half the plot.
QByteArray noisyDay()
{
    constexpr qint64 count = 100'000;
    const qint64 midnight = Dates::midnight(Dates::today());
    QRandomGenerator random(1);
    QByteArrayList points;
    for (qint64 i = 0; i < count; ++i) {
        const double value = 20 + std::sin(double(i) / 8000) + random.bounded(2.0);
        points << QString("[%1,%2]").arg(midnight + i * Dates::dayMs / count).arg(value).toUtf8();
    }
    return "[[" + points.join(',') + "]]";
}

const Bench::Case graph("graph", [] {
    const double frame = Bench::frameMs();
    AppDriver app({.screenSize = Bench::screenSize});
    app.box.http().serve(box::GraphService::path, {noisyDay()});
    app.open("Living room", "info");
    app.tapTileKey("Temperature");
    const myGraphInfo& shown = app.first<myGraphInfo>();

    // The left edge of the window is pulled to and fro, so that nearly all points stay in it.
    const double y = shown.part("mcZn2")->bounds().center().y();
    int run = 0;
    Bench::report("graph.redraw_frames", Bench::median(21, [&] {
                      app.press(shown.toScreen({++run % 2 * 10.0, y}));
                      app.settle();
                      return Bench::time([&] {
                                 app.release();
                                 app.settle();
                             }) /
                             frame;
                  }));
});

} // namespace
} // namespace lumo
