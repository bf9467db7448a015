#include "box/services/ExportService.h"
#include "data/store/SQLite_lumovex.h"
#include "data/store/SQLite_myConfig.h"
#include "platform/Storage.h"
#include "support/AppDriver.h"
#include "support/FullDisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QThread>

#include <gmock/gmock.h>
#include <unistd.h>

#include <random>

namespace lumo {
namespace {

using testing::ElementsAre;

constexpr auto synchroniseZone = "mcZn9";
constexpr auto saveZone = "mcZnBtnSave";

/// Of every table and row.
size_t digestOf(SqlDatabase& database)
{
    size_t digest = 0;
    for (SqlStatement tables = database.query("SELECT name FROM sqlite_master ORDER BY name"); tables.next();) {
        digest = qHash(tables.text(0), digest);
        for (SqlStatement rows = database.query("SELECT * FROM " + tables.text(0)); rows.next();) {
            for (int column = 0; column < rows.columnCount(); ++column)
                digest = qHash(QByteArrayView(rows.bytes(column)), digest);
        }
    }
    return digest;
}

/// Takes the right to write from the storage directory or from its files. Root, who would write all the same, becomes
/// another user for as long.
class ReadOnly {
public:
    enum What { Directory, Files };

    ReadOnly(const Sandbox& world, What what) : storage_(Storage::directory())
    {
        QFile::setPermissions(world.path(), anybodyWrites);
        for (const QFileInfo& file : storage_.entryInfoList(QDir::Files))
            QFile::setPermissions(file.filePath(), what == Files ? anybodyReads : anybodyWrites);
        QFile::setPermissions(storage_.path(), what == Directory ? anybodyReads : anybodyWrites);
        if (getuid() == 0) {
            EXPECT_EQ(seteuid(nobody), 0);
        }
    }

    ~ReadOnly()
    {
        EXPECT_EQ(seteuid(getuid()), 0);
        for (const QFileInfo& file : storage_.entryInfoList(QDir::Files))
            QFile::setPermissions(file.filePath(), anybodyWrites);
    }

private:
    static constexpr uid_t nobody = 65534;
    static constexpr auto anybodyReads = QFile::Permissions::fromInt(0x5555);
    static constexpr auto anybodyWrites = QFile::Permissions::fromInt(0x7777);

    QDir storage_;
};

struct StorageMishap : testing::Test, AppDriver {
    StorageMishap() : AppDriver({.project = box::smallProject(), .homePage = "Kitchen"}) {}

    /// Has the box offer a project that no earlier one equals, and answers its digest. It is too large for SQLite's
    /// cache, so the file is rewritten before the commit as well as by it.
    size_t offerNewProject()
    {
        const QString mark = QString::number(++generation);
        box::Export offer = box.exported();
        offer.drops << "DROP TABLE IF EXISTS ballast";
        offer.creates << "CREATE TABLE ballast (stone)";
        offer.inserts << "UPDATE theme SET name = name || " + mark
                      << "INSERT INTO ballast SELECT replace(hex(zeroblob(300000)), '00', " + mark +
                             " + 10000) FROM navigation LIMIT 2";
        box.http().serve(box::ExportService::path, box::Reply::xml(offer.xml()));

        SqlDatabase expected{QByteArray()};
        expected.execute(qUtf8Printable(offer.statements().join(u';')));
        return digestOf(expected);
    }

    static size_t storedProject()
    {
        SqlDatabase database(Storage::path(SQLite_lumovex::fileName(0)), SqlDatabase::Read);
        return digestOf(database);
    }

    static ConfigRow storedSettings() { return SQLite_myConfig().rows().at(0); }

    void expectRestartOnTheHomePage()
    {
        restart();
        EXPECT_EQ(title(), "Kitchen");
        EXPECT_TRUE(hasCategory("light"));
    }

    int generation = 0;
};

struct PowerCut : StorageMishap {
    static constexpr int cuts = 100;

    /// Runs the app as another process, and kills that a random while after it has pressed the zone.
    void cutAfter(const char* zone, const QString& projectName)
    {
        QProcess victim;
        victim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        victim.setEnvironment(QProcess::systemEnvironment() << "TMPDIR=" + path() << "XDG_RUNTIME_DIR=" + path());
        victim.start(QCoreApplication::applicationDirPath() + "/lumo5-victim", {projectName, zone});
        ASSERT_TRUE(victim.waitForReadyRead(60'000));

        const double moment = Clock::stopwatch() + std::uniform_real_distribution(0.0, windowMs)(random);
        while (Clock::stopwatch() < moment) {
            QCoreApplication::processEvents();
            QThread::usleep(20);
        }
        ASSERT_EQ(victim.state(), QProcess::Running);
        victim.kill();
        victim.waitForFinished();
    }

    /// The window settles where half of the cuts come too early and half too late, however fast the machine is.
    void count(bool foundNew)
    {
        ++(foundNew ? newStates : oldStates);
        windowMs *= foundNew ? 0.8 : 1.25;
    }

    /// Each victim has started on what the one before it had left; this is the start after the last.
    void expectBothStates()
    {
        expectRestartOnTheHomePage();
        std::printf("%d restarts found the old state and %d the new one\n", oldStates, newStates);
        EXPECT_GE(std::min(oldStates, newStates), cuts / 10);
    }

    std::mt19937 random{1};
    double windowMs = 10;
    int oldStates = 0;
    int newStates = 0;
};

TEST_F(PowerCut, DuringASynchronisationLeavesTheOldProjectOrTheNewOne)
{
    const ConfigRow settings = storedSettings();
    size_t before = storedProject();
    int halfWritten = 0;
    windowMs = 100;
    for (int cut = 0; cut < cuts && !HasFailure(); ++cut) {
        const size_t offered = offerNewProject();
        cutAfter(synchroniseZone, settings.name);
        halfWritten += QFile::exists(Storage::path(SQLite_lumovex::fileName(0) + "-journal"));

        EXPECT_TRUE(Globals.myDB->isUsable());
        const size_t found = storedProject();
        EXPECT_TRUE(found == before || found == offered);
        ConfigRow row = storedSettings();
        row.syncro = settings.syncro;
        EXPECT_EQ(row, settings);
        count(found == offered);
        before = found;
    }
    expectBothStates();
    std::printf("%d cuts left a journal behind\n", halfWritten);
    EXPECT_GT(halfWritten, 0);
}

TEST_F(PowerCut, DuringASaveLeavesTheOldSettingsOrTheNewOnes)
{
    for (int cut = 0; cut < cuts && !HasFailure(); ++cut) {
        const ConfigRow before = storedSettings();
        ConfigRow entered = before;
        entered.name = "Home " + QString::number(cut);
        cutAfter(saveZone, entered.name);

        EXPECT_THAT(SQLite_myConfig().rows(), ElementsAre(testing::AnyOf(before, entered)));
        count(storedSettings() == entered);
    }
    expectBothStates();
}

TEST_F(PowerCut, ACopyOfTheSettingsThatNeverGotItsNameGoesWithTheNextSave)
{
    const QString file = Storage::path(SQLite_myConfig::fileName);
    for (const char* ending : {".fnyRBo", ".unreadable"})
        QFile::copy(file, file + ending);
    SQLite_myConfig().remove(0);
    EXPECT_FALSE(QFile::exists(file + ".fnyRBo"));
    EXPECT_TRUE(QFile::exists(file + ".unreadable"));
}

TEST_F(PowerCut, BeforeTheTimeOfTheFirstSynchronisationIsStoredLeavesTheNavigationWithinReach)
{
    ConfigRow row = storedSettings();
    row.syncro = 0;
    SQLite_myConfig().replace(row);
    expectRestartOnTheHomePage();
    EXPECT_TRUE(Globals.btnNav->shown());
}

struct UnwritableStorage : StorageMishap {
    template <class Obstacle, class... Arguments>
    void expectNothingLostTo(const Arguments&... arguments)
    {
        const size_t project = storedProject();
        const ConfigRow settings = storedSettings();
        offerNewProject();
        openSettings();
        {
            const Obstacle obstacle(arguments...);
            tap(find(synchroniseZone));
            EXPECT_EQ(texts(&find("mcAffSyncro")), QStringList{"synchronization ERROR(DB)"});
            EXPECT_FALSE(Globals.mcZnAll->visible());
            expectRestartOnTheHomePage();
        }
        EXPECT_EQ(storedProject(), project);
        EXPECT_EQ(storedSettings(), settings);
    }

    void expectRecovery()
    {
        const size_t offered = offerNewProject();
        openSettings();
        tap(find(synchroniseZone));
        EXPECT_EQ(storedProject(), offered);
    }
};

TEST_F(UnwritableStorage, AFullDiskEndsASynchronisationWithItsErrorAndLosesNothing)
{
    // No room for the journal, none for the pages that leave the cache, none for those of the commit.
    for (const rlim_t room : {0, 10'000, 200'000, 2'900'000}) {
        SCOPED_TRACE(room);
        expectNothingLostTo<FullDisk>(room);
    }
    expectRecovery();
}

TEST_F(UnwritableStorage, AReadOnlyOneEndsASynchronisationWithItsErrorAndLosesNothing)
{
    expectNothingLostTo<ReadOnly>(*this, ReadOnly::Files);
    // Whoever owns the directory gets the right to write back from the app itself.
    if (getuid() == 0)
        expectNothingLostTo<ReadOnly>(*this, ReadOnly::Directory);
    expectRecovery();
}

} // namespace
} // namespace lumo
