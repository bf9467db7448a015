/*
 * Lets mySyncroDB_AIR download exports from a test box and checks the reported states and the rows
 * that remain in the project file. The fixture points Globals at the box and first stores a
 * project called "old", so "old house" afterwards means that a failed download changed nothing. A
 * run serves an answer, starts the download, lets time pass and returns the last report; stored()
 * reads the file through a connection of its own and thus sees only what was committed.
 */
#include "box/services/ExportService.h"
#include "data/store/SQLite_lumovex.h"
#include "data/store/mySyncroDB_AIR.h"
#include "platform/Storage.h"
#include "platform/Trace.h"
#include "shell/services/Globals.h"
#include "support/FullDisk.h"
#include "support/Provision.h"
#include "support/TestBox.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using box::HttpFault;
constexpr auto exportPath = box::ExportService::path;

// Gives one drop, one create and two inserts, so that the export of "new" is read back as "new
// house". The name goes into the SQL unescaped and must hold no quote.
box::Export exportOf(const QString& name)
{
    return {{"DROP TABLE IF EXISTS navigation"},
            {"CREATE TABLE navigation (name)"},
            {"INSERT INTO navigation VALUES ('" + name + "')", "INSERT INTO navigation VALUES ('house')"}};
}

struct Synchronisation : testing::Test, Sandbox {
    Synchronisation()
    {
        Globals.box_IP = box.host;
        Globals.box_Port = QString::number(box.httpPort());
        Globals.myDB = std::make_shared<SQLite_lumovex>("project");
        download->affStatus = [this](SyncStatus status, const QString& detail) {
            // A report reads as the state's number, with a colon and the detail if there is one,
            // such as "11:DB" or a bare "10".
            reports << QString::number(int(status)) + (detail.isEmpty() ? "" : ":") + detail;
            finals += isFinal(status);
        };
        EXPECT_EQ(run(exportOf("old").xml()), "10");
    }

    void start(const QByteArray& answer)
    {
        box.http().serve(exportPath, box::Reply::xml(answer));
        reports.clear();
        finals = 0;
        download->startSyncro();
    }

    /// Answers the last report.
    std::string run(const QByteArray& answer)
    {
        start(answer);
        // Half a minute must also outlast a box that stays silent or stalls. The count then
        // catches a run that ends twice or not at all.
        advance(30'000);
        EXPECT_EQ(finals, 1);
        return reports.last().toStdString();
    }

    static std::string stored(const QString& name = "project")
    {
        SqlDatabase database(Storage::path(name), SqlDatabase::Read);
        SqlStatement row = database.query("SELECT group_concat(name, ' ') FROM navigation");
        row.next();
        return row.text(0).toStdString();
    }

    // Declared before download, so it is still alive while download is destroyed.
    TestBox box{*this, box::smallProject()};
    std::unique_ptr<mySyncroDB_AIR> download = std::make_unique<mySyncroDB_AIR>();
    QStringList reports;
    int finals = 0;
};

TEST_F(Synchronisation, StatementsRunKindByKindAndEveryStepIsReported)
{
    // The kinds stand in reverse order, and the replay only works as drop, create, insert.
    // Percentages follow the declared 8 rather than the three elements sent: 1/8 is 12.5 and shows
    // as 13, 3/8 is 37.5 and shows as 38.
    const QByteArray answer =
        "<any><requete_insert>INSERT INTO navigation VALUES ('é&lt;')</requete_insert>"
        "<requete_create>PRAGMA foreign_keys = OFF; CREATE TABLE navigation (name);</requete_create>"
        "<nbr_requete>8</nbr_requete><requete_drop>DROP TABLE navigation</requete_drop></any>";
    run(answer.leftJustified(12'500));

    // How many reports a transfer takes is up to the network.
    EXPECT_THAT(reports.join(u' ').toStdString(),
                testing::MatchesRegex("1 3 (4:[0-9]+kB )*4:13kB 8:0% 8:13% 8:25% 8:38% 9 10"));
    EXPECT_EQ(stored(), "é<");
}

TEST_F(Synchronisation, AnAnswerThatIsNoExportTouchesNothing)
{
    const box::Export fresh = exportOf("new");
    const std::pair<QByteArray, const char*> answers[] = {
        {fresh.xml("USER_ERROR"), "12"},
        {fresh.xml("PWD_ERROR"), "13"},
        {fresh.xml("MAYBE"), "11:XML"},
        {fresh.xml().chopped(9), "11:XML"},
        {"", "11:XML"},
        {"<html><body/></html>", "11:XML"},
    };
    for (const auto& [answer, end] : answers)
        EXPECT_EQ(run(answer), end) << answer.toStdString();
    for (const auto fault : {HttpFault::Status, HttpFault::Cut, HttpFault::Silence, HttpFault::Stall}) {
        // The fault stays on the path until the next one replaces it or clearFaults is called.
        box.http().setFault(exportPath, {fault});
        EXPECT_EQ(run(fresh.xml()), "11:IO") << fault;
    }
    EXPECT_EQ(stored(), "old house");

    box.http().clearFaults();
    EXPECT_EQ(run(fresh.xml("NO_RESTRICTION")), "10");
    EXPECT_EQ(stored(), "new house");
}

TEST_F(Synchronisation, AFailureAtAnyStatementLeavesTheOldProject)
{
    const QStringList statements = exportOf("new").statements();
    // The failing statement goes before the first, between any two and after the last. One report
    // comes at the start and one after each success, so a failure at position 2 gives three.
    for (int position = 0; position <= statements.size(); ++position) {
        box::Export broken{statements};
        broken.drops.insert(position, "INSERT INTO missing VALUES (1)");

        EXPECT_EQ(run(broken.xml()), "11:DB");
        EXPECT_EQ(reports.filter("8:").size(), position + 1);
        EXPECT_EQ(stored(), "old house");
    }
}

TEST_F(Synchronisation, StatementsCannotLeaveTheirFileOrTransactionOrRunForEver)
{
    const QString other = path() + "/other.db";
    const QStringList attacks{
        "ATTACH '" + other + "' AS other",
        "VACUUM INTO '" + other + "'",
        "COMMIT",
        "SELECT 1; END",
        "ROLLBACK",
        "SELECT load_extension('libm.so.6')",
        "PRAGMA writable_schema = ON; DELETE FROM sqlite_master",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i FROM n) SELECT count(*) FROM n",
    };
    for (const QString& attack : attacks) {
        box::Export hostile = exportOf("new");
        // The statement runs after the valid inserts, when the new rows are already written, so
        // "old house" can only come from a rollback. The recursive query never runs out of rows
        // and has to be cut off for the run to end.
        hostile.inserts << attack;

        EXPECT_EQ(run(hostile.xml()), "11:DB") << attack.toStdString();
        EXPECT_EQ(stored(), "old house") << attack.toStdString();
    }
    EXPECT_FALSE(QFile::exists(other));
}

TEST_F(Synchronisation, AFullDiskLeavesTheOldProject)
{
    {
        const FullDisk full(50'000);
        EXPECT_EQ(run(exportOf(QString(100'000, u'x')).xml()), "11:DB");
    }
    EXPECT_EQ(stored(), "old house");
}

TEST_F(Synchronisation, AnEndInTheMiddleOfTheReplayLeavesTheOldProject)
{
    // Too large for SQLite's cache, so the file itself is half rewritten before the commit.
    box::Export large = exportOf("new");
    large.inserts << "INSERT INTO navigation VALUES (zeroblob(8000000))";
    // This replaces the fixture's callback, so reports and finals stay unchanged and start() is
    // used instead of run(). At the commit it copies the database with its journal, as a killed
    // process would leave them, and destroys the download from inside its own callback.
    download->affStatus = [this](SyncStatus status, const QString&) {
        if (status != SyncStatus::Committing)
            return;
        for (const QString suffix : {"", "-journal"})
            QFile::copy(Storage::path("project" + suffix), Storage::path("killed" + suffix));
        download.reset();
    };
    start(large.xml());
    settle();

    EXPECT_EQ(stored(), "old house");
    // The size proves that new data had reached the file before the commit; otherwise the copy
    // would be intact without any rollback from its journal.
    ASSERT_GT(QFile(Storage::path("killed")).size(), 1'000'000);
    EXPECT_TRUE(SQLite_lumovex("killed").DB_Exist());
    EXPECT_EQ(stored("killed"), "old house");
}

TEST_F(Synchronisation, ADamagedDatabaseIsReplaced)
{
    QFile file(Storage::path("project"));
    // Offset 0 destroys SQLite's 100-byte header. Offset 4096 is the second page at the default
    // page size, so the header stays valid and DB_Exist has to look further.
    for (const qint64 offset : {0, 4096}) {
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(offset));
        file.write(QByteArray(100, 'x'));
        file.close();
        EXPECT_FALSE(Globals.myDB->DB_Exist());

        EXPECT_EQ(run(exportOf("new").xml()), "10");
        EXPECT_EQ(stored(), "new house");
    }
}

TEST_F(Synchronisation, NoTraceCarriesAPasswordOrAStatement)
{
    std::string trace;
    const Subscription capture = Trace::capture([&](const QString& line) { trace += line.toStdString(); });
    Globals.viewTraceSyncroDB = true;
    download->user = "owner";
    download->pwd = "secret";
    // SQLite quotes the text next to a syntax error, so its message would carry 'camera-secret'
    // into the trace.
    run(box::Export{{"INSERT INTO navigation VALUES (1 'camera-secret')"}}.xml());
    box.http().setFault(exportPath, {HttpFault::Close});
    run({});

    // The password did go out, so its absence from the trace is not due to it never being used.
    EXPECT_EQ(box.requests().back().fields["pwd"], "secret");
    using testing::HasSubstr;
    EXPECT_THAT(trace,
                AllOf(HasSubstr(exportPath), HasSubstr("owner"), HasSubstr("syntax error"), Not(HasSubstr("secret"))));
}

TEST(Provision, ARefusalIsToldInTheAppsWords)
{
    Sandbox world;
    const TestBox box(world, box::smallProject());
    EXPECT_THAT([&] { provision(box.host, QString::number(box.httpPort()), box.project().user, "wrong"); },
                testing::ThrowsMessage<DriverError>(testing::StrEq("Password ERROR")));
}

} // namespace
} // namespace lumo
