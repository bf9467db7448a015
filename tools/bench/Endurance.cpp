#include "bench/Bench.h"
#include "data/store/paramVisu_AIR.h"
#include "pages/tiles/myFunction.h"
#include "support/AppDriver.h"

#include <QEventLoop>

#include <sys/resource.h>

namespace lumo::Bench {
namespace {

constexpr QSize wallPanel{1280, 800};

/// How often any thread of the process has gone to sleep, and so has woken up.
long wakeUps()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw;
}

void runFor(int realMs)
{
    QEventLoop loop;
    Timer end(
        realMs, [&] { loop.quit(); }, Timer::Once);
    end.start();
    loop.exec();
}

/// An open page of a quiet house, on the real clock. The wake-ups of the stand-in box are counted too.
const Case idle("idle", [] {
    constexpr int seconds = 30;
    AppDriver app({.screenSize = wallPanel});
    app.open("Living room", "light");
    Clock::useReal();
    runFor(3000);

    app.box.clearRecord();
    const qint64 frames = app.screen().statistics().frames;
    const long woken = wakeUps();
    runFor(seconds * 1000);
    report("idle.frames", double(app.screen().statistics().frames - frames));
    report("idle.wakeups_per_s", double(wakeUps() - woken) / seconds);
    if (app.box.lines("TE").isEmpty())
        throw DriverError("The app was not keeping its connection alive");
});

/// Goes round and round the house, through every category and some panels of each place.
class Soak {
public:
    void run()
    {
        const QStringList places{"Villa", "Living room", "Kitchen", "Plant room", "Bedroom", "Ground floor"};
        for (int visit = 0; changes_ < last; ++visit) {
            const QString& place = places[visit % places.size()];
            app_.goTo(place);
            const auto own = Globals.paramVisu->getCategorie(Globals.ID_Nav).value_or(ElemList<ThemeRecord>());
            for (const auto& category : own.empty() ? ElemList<ThemeRecord>(Globals.themeList) : own)
                browse(category->c_type);

            app_.box.line().closeConnections();
            app_.advance(11'000);
            if (visit % 5 == 4) {
                app_.openSettings();
                app_.leaveSettings();
            }
        }
        report("soak.growth_percent", 100 * (atLast_ - atFirst_) / atFirst_);
        report("soak.pss_mib", proportionalMemoryMiB());
    }

private:
    static constexpr int first = 1'000;
    static constexpr int last = 10'000;

    void browse(const QString& type)
    {
        app_.openCategory(type);
        count();
        // A scene tile would open the login, which stays until it is answered.
        if (Globals.sceneList.contains(type))
            return;
        const auto tiles = app_.all<myFunction>();
        for (size_t index = 1; index < std::min<size_t>(tiles.size(), 4); ++index) {
            app_.tapTile(tiles[index]->nom);
            count();
        }
    }

    void count()
    {
        app_.box.clearRecord();
        if (++changes_ == first)
            atFirst_ = memoryMiB();
        else if (changes_ == last)
            atLast_ = memoryMiB();
    }

    AppDriver app_{{.screenSize = wallPanel}};
    int changes_ = 0;
    double atFirst_ = 0;
    double atLast_ = 0;
};

/// The stand-in box lives in the same process, and its memory is counted too.
const Case soak("soak", [] { Soak().run(); });

} // namespace
} // namespace lumo::Bench
