/*
 * Times how a large project is loaded and synchronised. Loading is compared with a project a tenth
 * the size and with a bare read of all tables; synchronising is compared with running the same SQL
 * directly. Both cases call provision first, which leaves the database file in place and
 * Globals.myDB on it, and timeLoad loads whatever project Globals.myDB holds at that moment.
 */
#include "bench/Bench.h"
#include "data/store/SQLite_lumovex.h"
#include "data/store/mySyncroDB_AIR.h"
#include "data/store/paramVisu_AIR.h"
#include "platform/Clock.h"
#include "platform/Storage.h"
#include "shell/services/Globals.h"
#include "support/Provision.h"
#include "support/TestBox.h"

#include <QEventLoop>
#include <QFile>

namespace lumo {
namespace {

constexpr int largeFunctions = 5000;

QString projectPath()
{
    return Storage::path(SQLite_lumovex::fileName(0));
}

/// Fetches every value of every table, and keeps none.
void scan()
{
    SqlDatabase database(projectPath(), SqlDatabase::Read);
    for (SqlStatement table = database.query("SELECT name FROM sqlite_master WHERE type = 'table'"); table.next();) {
        for (SqlStatement row = database.query("SELECT * FROM " + table.text(0)); row.next();) {
            for (int column = 0; column < row.columnCount(); ++column)
                row.bytes(column);
        }
    }
}

double timeLoad()
{
    paramVisu_AIR model;
    return Bench::time([&] {
        if (!model.initObj())
            throw DriverError("The project does not load");
    });
}

const Bench::Case load("load", [] {
    constexpr int runs = 9;
    Sandbox world;
    TestBox box(world, box::largeProject(largeFunctions / 10));
    provision(box);
    // The tenth stays beside the whole, so that their loads can take turns and a busy spell of the machine falls on
    // both of a pair.
    const QString tenthName = SQLite_lumovex::fileName(1);
    // The copy has to come before the second provision, which writes the large project to the same
    // path. QFile::copy refuses to overwrite an existing file.
    if (!QFile::copy(projectPath(), Storage::path(tenthName)))
        throw DriverError("Cannot copy " + projectPath());
    const auto tenth = std::make_shared<SQLite_lumovex>(tenthName);

    box.load(box::largeProject(largeFunctions));
    provision(box);
    const std::shared_ptr<SQLite_lumovex> whole = Globals.myDB;

    std::vector<double> durations, growths;
    for (int run = 0; run < runs; ++run) {
        Globals.myDB = tenth;
        const double small = timeLoad();
        Globals.myDB = whole;
        durations.push_back(timeLoad());
        // Each ratio pairs two loads of the same turn: 20 ms and 210 ms give 10.5, where a cost in
        // proportion to size gives 10.
        growths.push_back(durations.back() / small);
    }

    Bench::report("load.ms", Bench::percentile(durations, 50));
    // The loop has left Globals.myDB on the whole project, the one that scan reads too.
    Bench::report("load.check_ms", Bench::median(runs, [] { return Bench::time([] { Globals.myDB->isUsable(); }); }));
    Bench::report("load.vs_scan", Bench::median(runs, [] { return timeLoad() / Bench::time(scan); }));
    Bench::report("load.growth_10x", Bench::percentile(growths, 50));
});

struct SyncTimes {
    double answerToCommit = 0;
    double longestWait = 0;
};

SyncTimes timeSync(const box::Project& project, qsizetype statements)
{
    SyncTimes times;
    double lastTurn = Clock::stopwatch();
    Timer heartbeat(1, [&] {
        // A gap between beats is the timer's 1 ms plus whatever kept the event loop from turning.
        times.longestWait = std::max(times.longestWait, Clock::stopwatch() - lastTurn);
        lastTurn = Clock::stopwatch();
    });
    heartbeat.start();

    QEventLoop loop;
    double answeredAt = 0;
    qsizetype updates = 0;
    QString shown;
    mySyncroDB_AIR download;
    download.user = project.user;
    download.pwd = project.password;
    download.affStatus = [&](SyncStatus status, const QString& detail) {
        shown = statusText(status, detail);
        updates += status == SyncStatus::Updating;
        if (status == SyncStatus::Transfer)
            answeredAt = Clock::stopwatch();
        // Done exits with 0 and any other final status with 1, which the check after exec tells
        // apart.
        if (isFinal(status))
            loop.exit(status != SyncStatus::Done);
    };
    download.startSyncro();
    // One report per statement and one more are expected, so 200 statements need 201; another
    // count fails even when the status is Done.
    if (loop.exec() != 0 || updates != statements + 1)
        throw DriverError(QString("%1 after %2 reports of progress").arg(shown).arg(updates));
    times.answerToCommit = Clock::stopwatch() - answeredAt;
    return times;
}

const Bench::Case sync("sync", [] {
    Sandbox world;
    const TestBox box(world, box::largeProject(largeFunctions));
    provision(box);
    // The heartbeat needs timers that follow real time, and the sandbox has started a virtual
    // clock.
    Clock::useReal();
    const QStringList statements = box.exported().statements();
    // One transaction holds the whole script; otherwise SQLite would commit after each statement
    // and the direct run would be far slower.
    const QByteArray script = "BEGIN;" + statements.join(u';').toUtf8() + ";COMMIT";

    std::vector<double> durations, ratios, waits;
    for (int run = 0; run < 5; ++run) {
        const double direct = Bench::time([&] { SqlDatabase(projectPath(), SqlDatabase::Create).execute(script); });
        const SyncTimes times = timeSync(box.project(), statements.size());
        durations.push_back(times.answerToCommit);
        ratios.push_back(times.answerToCommit / direct);
        waits.push_back(times.longestWait);
    }
    Bench::report("sync.ms", Bench::percentile(durations, 50));
    Bench::report("sync.vs_exec", Bench::percentile(ratios, 50));
    Bench::report("sync.stall_ms", Bench::percentile(waits, 50));
});

} // namespace
} // namespace lumo
