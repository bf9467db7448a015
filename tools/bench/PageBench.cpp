/*
 * Times a page change, a single status change and a burst of status lines on a hall of dimmers,
 * and defines the full repaint that serves as the unit for drawing costs. The page and burst cases
 * measure a fresh repaint beside every sample, so that a slow spell of the machine bears on both
 * sides of the ratio.
 */
#include "bench/Bench.h"
#include "bench/Frame.h"
#include "box/demo/Lights.h"
#include "navigation/myCategoriePage.h"
#include "pages/tiles/myFunction.h"

#include <QWidget>

namespace lumo {
namespace {

constexpr int tileCount = 40;

/// One hall with two light pages.
box::Project hall()
{
    box::Project project;
    box::Place& place = project.building("Hall");
    for (const QString type : {"light", "command"}) {
        // Ten tiles make a row, and the step of 37 gives all forty a different level: n = 3 is
        // Ceiling 4 in Row 1 at 111 % 101 = 10.
        for (int n = 0; n < tileCount; ++n)
            addDimmer(place.category(type).group(QString("Row %1").arg(n / 10 + 1)), QString("Ceiling %1").arg(n + 1),
                      n * 37 % 101);
    }
    return project;
}

struct LightPage : AppDriver {
    LightPage() : AppDriver({.project = hall(), .screenSize = Bench::screenSize}) { openCategory("light"); }

    std::vector<box::Point> statusPoints() const
    {
        std::vector<box::Point> points;
        for (const box::Function* light : box.project().functions("light"))
            points.push_back((*light)["brightness status"]);
        return points;
    }
};

const Bench::Case frame("frame", [] { Bench::report("frame.ms", Bench::frameMs()); });

const Bench::Case page("page", [] {
    LightPage app;
    size_t shown = 0;
    Bench::report("page.open_frames", Bench::median(21, [&] {
                      const double frame = Bench::fullRepaintMs(app);
                      // The index goes 1, 0, 1 and so on, so each tap lands on the other tile.
                      const Node& icon = *app.first<myCategoriePage>().tiles().at(++shown % 2)->part("mcZn");
                      return Bench::time([&] { app.tap(icon); }) / frame;
                  }));
});

const Bench::Case status("status", [] {
    LightPage app;
    const std::vector<box::Point> points = app.statusPoints();

    // The first tile is the dearest: the open panel shows its value as well.
    const qint64 before = app.screen().statistics().pixels;
    // The first dimmer starts at 0, so 80 is a real change.
    app.box.set(points.front(), 80);
    app.settle();
    Bench::report("status.repaint_percent", 100.0 * double(app.screen().statistics().pixels - before) /
                                                (Bench::screenSize.width() * Bench::screenSize.height()));

    int round = 0;
    Bench::report("status.burst_frames", Bench::median(9, [&] {
                      constexpr int reports = 10'000;
                      QByteArray lines;
                      double last = 0;
                      ++round;
                      for (int n = 0; n < reports; ++n) {
                          const box::Point& point = points[n % tileCount];
                          // Each round moves every level on by one. The last report, n = 9999,
                          // goes to the fortieth point, and as 9999 is 99 * 101 its level equals
                          // the round number.
                          last = (n + round) % 101;
                          lines += ("dE " + point.address + u'=' + box::encode(last, point.type) + u'\n').toUtf8();
                      }
                      const double frame = Bench::fullRepaintMs(app);
                      const double burst = Bench::time([&] {
                          app.box.line().sendBytes(lines);
                          app.settle();
                      });
                      // The negated comparison also throws on NaN.
                      if (!(std::abs(app.all<myFunction>().back()->objStatus.valeur - last) < 1))
                          throw DriverError("The last report has not arrived");
                      return burst / frame;
                  }));
});

} // namespace

double Bench::fullRepaintMs(Driver& driver)
{
    driver.settle();
    // A repaint draws at once, whereas an update would only be queued.
    return median(15, [&] { return time([&] { driver.screen().widget().repaint(); }); });
}

double Bench::frameMs()
{
    // Computed on the first call and kept; its app is gone before the value is returned.
    static const double measured = [] {
        LightPage app;
        return median(5, [&] { return fullRepaintMs(app); });
    }();
    return measured;
}

} // namespace lumo
