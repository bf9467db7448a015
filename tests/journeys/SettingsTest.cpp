/*
 * Drives the settings side from typed fields to stored configuration rows, and on to the project
 * that the workspace then loads. Settings opens that side on construction and reaches its zones by
 * part name, while stored() reads back the rows to compare with the screen. Checks on the project
 * in use come after leaveSettings, because that is where the app takes up the project selected.
 * TestBox adds a second box, so that connection counts tell which project is active.
 */
#include "box/services/ExportService.h"
#include "box/services/RemoteAccessServer.h"
#include "data/settings/mySelectHomePage.h"
#include "data/store/SQLite_lumovex.h"
#include "data/store/SQLite_myConfig.h"
#include "platform/Device.h"
#include "platform/Storage.h"
#include "support/AppDriver.h"

#include <QFile>
#include <QLocale>

#include <gmock/gmock.h>

namespace lumo {
namespace {

using namespace testing;
using box::ExportService;
using box::HttpFault;
using box::RemoteAccessServer;
using Side = AppDriver::Side;

/// The app on its settings side.
struct Settings : AppDriver {
    explicit Settings(AppOptions options = {}) : AppDriver(std::move(options)) { openSettings(); }

    // Parts are found by name and not by their text, so these helpers work in whatever language
    // the screen shows.
    void touch(const char* part) { tap(find(part)); }
    void enter(const char* zone, const QString& text) { fill(find(zone), text); }
    // Joins the texts below the part, so a field without a text gives an empty string to compare.
    QString status() { return texts(&find("mcAffSyncro")).join(QString()); }
    QString remoteStatus() { return texts(&find("mcAffConnect")).join(QString()); }

    /// Fills in the project on screen for that box, and brings its project.
    void synchroniseWith(const TestBox& other)
    {
        enter("mcZn1", other.host);
        enter("mcZn2", QString::number(other.httpPort()));
        enter("mcZn3", "demo");
        enter("mcZn4", "demo");
        touch("mcZn9");
    }

    void enterRemoteAccount()
    {
        // Must start on the first page and ends on the second, where mcZn1 to mcZn3 take the
        // account's mac, user and password instead of the fields that synchroniseWith fills.
        const auto& account = box.service<RemoteAccessServer>();
        touch("btnNext");
        enter("mcZn1", account.mac);
        enter("mcZn2", account.user);
        enter("mcZn3", account.password);
    }

    /// The names in a column of the picker: "*" marks the home page, "+" a place above it.
    QString column(int index)
    {
        QStringList names;
        for (const auto* button : all<mySelectHomePageBtn>(&find("elem_n" + std::to_string(index)))) {
            // The mark is read from the background's opacity by exact comparison, so another value
            // than 1 or 0.5 counts as unmarked. A column without buttons gives an empty string.
            const double mark = button->mcFond.opacity();
            names << button->nom + (mark == 1 ? "*" : mark == 0.5 ? "+" : "");
        }
        return names.join(", ");
    }
};

std::vector<ConfigRow> stored()
{
    // A new object reads the rows on each call, so a test sees what has been stored and not what
    // the fields on screen hold.
    return SQLite_myConfig().rows();
}

// One way for a synchronisation to fail. spoil runs once the settings are open and before the
// start is pressed; a row that leaves out text expects the IO error.
struct BadSynchronisation {
    const char* name;
    std::function<void(Settings&)> spoil;
    const char* text = "synchronization ERROR(IO)";
};

auto entering(const char* zone, const char* text)
{
    // The lambda outlives this call in the table, so it captures by copy. The copied pointers stay
    // valid because the table passes string literals.
    return [=](Settings& app) { app.enter(zone, text); };
}

auto answering(HttpFault::Kind fault)
{
    return [=](Settings& app) { app.box.http().setFault(ExportService::path, {fault}); };
}

const BadSynchronisation badSynchronisations[] = {
    {"WrongAddress", entering("mcZn1", "127.0.0.2")},
    {"NoAddressAtAll", entering("mcZn1", "[ /?")},
    {"WrongPort", entering("mcZn2", "1")},
    {"ImpossiblePort", entering("mcZn2", "99999")},
    {"WrongUser", entering("mcZn3", "nobody"), "User ERROR"},
    {"WrongPassword", entering("mcZn4", "guess"), "Password ERROR"},
    {"BoxSwitchedOff", [](Settings& app) { app.box.http().setRefusing(true); }},
    {"BoxSilent", answering(HttpFault::Silence)},
    {"TransferCut", answering(HttpFault::Cut)},
    {"NotABox", answering(HttpFault::Garbage), "synchronization ERROR(XML)"},
};

class FailedSynchronisation : public TestWithParam<BadSynchronisation> {};

TEST_P(FailedSynchronisation, EndsWithItsTextAndLeavesThePreviousProjectInUse)
{
    Settings app({.project = box::smallProject(), .homePage = "Kitchen"});
    const qint64 before = stored().at(0).syncro;
    GetParam().spoil(app);
    app.touch("mcZn9");
    // mcZnAll is visible as long as the synchronisation blocks the screen, so its hiding marks the
    // end, however long the fault takes to show.
    app.advanceUntil([] { return !Globals.mcZnAll->visible(); });

    EXPECT_EQ(app.status(), GetParam().text);
    // A refused name or password leaves the symbol turned, as after any report but the end of a transfer or replay.
    const double turned = app.find("mcSymbolSyncro").rotation();
    // Both sides are truth values: the ERROR(IO) and ERROR(XML) cases must end at rotation 0, the
    // User ERROR and Password ERROR cases at some other angle.
    EXPECT_EQ(turned == 0, QString(GetParam().text).startsWith("synchronization ERROR(")) << turned;
    EXPECT_FALSE(Device::keepsAwake());
    EXPECT_EQ(stored().at(0).syncro, before);
    // After a failure the line is open while the settings are still on screen; after a success it
    // stays closed until they are left.
    EXPECT_EQ(app.box.line().openConnections(), 1);
    app.leaveSettings();
    EXPECT_EQ(app.title(), "Kitchen");
    EXPECT_TRUE(app.hasCategory("light"));
}

// The row's name becomes part of the test's name, so it must be unique and without blanks.
INSTANTIATE_TEST_SUITE_P(Settings, FailedSynchronisation, ValuesIn(badSynchronisations),
                         [](const auto& info) { return info.param.name; });

TEST(Settings, ASynchronisationBlocksTheScreenShowsItsProgressAndBringsTheNewProject)
{
    Settings app({.homePage = "Sauna"});
    app.box.load(box::smallProject());
    // The stall holds the transfer part way until releaseHeld, which gives the test time to look
    // at the screen in between.
    app.box.http().setFault(ExportService::path, {HttpFault::Stall});
    // Moves the clock on before the start, so that the stamp compared at the end can only come
    // from this synchronisation.
    app.advance(61'000);
    app.touch("mcZn9");

    EXPECT_THAT(app.status().toStdString(), MatchesRegex("Data Transfert [0-9]+kB"));
    EXPECT_GE(app.find("mcSymbolSyncro").rotation(), 3);
    EXPECT_TRUE(Device::keepsAwake());
    // These presses must be swallowed during the transfer. Had one got through, the app would have
    // left the page that shows Visualization.
    for (const char* part : {"btnLogo", "mcZnBtnRemove", "btnNext"})
        app.touch(part);
    ASSERT_TRUE(app.shows("Visualization"));

    app.box.http().releaseHeld();
    app.advanceUntil([&] { return app.status() == "synchronization OK"; });
    EXPECT_EQ(app.find("mcSymbolSyncro").rotation(), 0);
    EXPECT_FALSE(Device::keepsAwake());
    EXPECT_EQ(app.box.line().openConnections(), 0);
    EXPECT_GT(stored().at(0).syncro, app.startTime().toMSecsSinceEpoch() + 61'000);

    app.leaveSettings();
    EXPECT_EQ(app.box.line().openConnections(), 1);
    EXPECT_TRUE(app.open("Store", "light"));
}

TEST(Settings, FieldsAreStoredByASaveWithTheirDefaults)
{
    Settings app({.provisioned = false});
    // An empty, zero or non-numeric port is stored as 80, and the field then shows the stored
    // value.
    for (const auto& [typed, port] : {std::pair("8080", "8080"), {"", "80"}, {"0", "80"}, {"web", "80"}}) {
        app.enter("mcZn2", typed);
        app.touch("mcZnBtnSave");
        EXPECT_EQ(stored().at(0).IP_port, port);
        EXPECT_TRUE(app.shows(port));
    }

    // An apostrophe ends a string literal in SQL, so this password also checks that storing keeps
    // the character. Typing alone stores nothing; the row is still empty before the save.
    app.enter("mcZn4", "o'clock");
    EXPECT_EQ(stored().at(0).pwd, "");
    app.touch("mcZnBtnSave");
    // A field left with "***" must not replace the stored password: the row compared at the end
    // still holds o'clock.
    app.enter("mcZn4", "***");
    app.enterRemoteAccount();
    app.enter("mcZn_prj_Name", "Chalet");
    // The account's password is remote, and it may not appear in clear. The same is checked for
    // o'clock after going back.
    EXPECT_THAT(app.texts(), Not(Contains("remote")));
    // No save is pressed after the account and the name were entered, yet the final row must hold
    // them.
    app.touch("btnBack");
    EXPECT_THAT(app.texts(), Not(Contains("o'clock")));

    ConfigRow expected = ConfigRow::defaultRow(0, 0, "en");
    expected.name = "Chalet";
    expected.pwd = "o'clock";
    expected.SN_Box = "02:00:5E:10:00:05";
    expected.VPN_user = "demo";
    expected.VPN_pwd = "remote";
    EXPECT_THAT(stored(), ElementsAre(expected));
}

TEST(Settings, TheLanguageComesFromTheDeviceChangesAtOnceAndIsKept)
{
    // A default-constructed QLocale takes the default of this moment, which is put back further
    // down so that later tests do not inherit the Italian one.
    const QLocale usual;
    QLocale::setDefault(QLocale("de_CH"));
    Settings app({.provisioned = false});
    // Changed only after the start, so the German text shows that the language was settled while
    // the app was being built.
    QLocale::setDefault(QLocale("it_IT"));
    EXPECT_TRUE(app.shows("Synchronisation starten"));

    app.tap("Français");
    EXPECT_TRUE(app.shows("Mot de passe"));
    // The device is Italian when this project is added. Its row is expected to say en, so a
    // language the app does not offer falls back to English, and the first row keeps the French
    // that was chosen.
    app.touch("mcZnBtnAdd");
    QLocale::setDefault(usual);
    EXPECT_THAT(stored(), ElementsAre(Field(&ConfigRow::lang, "fr"), Field(&ConfigRow::lang, "en")));

    app.restart();
    EXPECT_TRUE(app.shows("Visualisation"));
    EXPECT_EQ(app.find("mcLanguage").part("mcFond2")->visible(), true);
    EXPECT_EQ(app.find("mcLanguage").part("mcFond1")->visible(), false);
}

TEST(Settings, OnTheSecondPageNothingHappensWhereTheFirstHasItsLowerRows)
{
    Settings app({.provisioned = false});
    // The centres are taken while the first page shows and tapped on the second. A press that
    // still reached a zone of the first page would give it the focus or change the page.
    std::vector<QPointF> points;
    for (const char* zone : {"mcZn4", "mcZn6", "mcZn7", "mcZn8"})
        points.push_back(app.centreOf(app.find(zone)));
    app.touch("btnNext");
    for (const QPointF point : points) {
        app.tap(point);
        EXPECT_TRUE(app.shows("Remote Access"));
        EXPECT_FALSE(Screen::current()->focus());
    }
}

TEST(Settings, SeveralProjectsAreKeptApart)
{
    Settings app({.homePage = "Kitchen"});
    // A second box with a project of its own: which of the two has the open connection tells which
    // project is in use.
    TestBox flat(app, box::smallProject());
    app.touch("mcZnBtnAdd");
    EXPECT_TRUE(app.shows("2. - "));
    EXPECT_FALSE(Globals.btnNav->shown());
    app.synchroniseWith(flat);
    app.touch("mcZn8");
    // The only place in the first column is already marked as home page, although nobody has
    // chosen one for this project.
    EXPECT_EQ(app.column(0), "Flat*");
    app.touch("mcZnClose");
    app.leaveSettings();
    EXPECT_EQ(app.title(), "HOME");
    EXPECT_EQ(flat.line().openConnections(), 1);
    EXPECT_EQ(app.box.line().openConnections(), 0);

    // A project that was stepped to opens on its home place, but not by way of the home page.
    app.openSettings();
    app.touch("mcZn_prj_Back");
    app.leaveSettings();
    EXPECT_EQ(Globals.ID_Nav, app.box.project().place("Kitchen").ID());
    EXPECT_EQ(app.title(), "HOME");
    EXPECT_EQ(flat.line().openConnections(), 0);

    app.openSettings();
    app.touch("mcZnBtnRemove");
    // Database files are named by project id, and removing a project deletes its own file only.
    EXPECT_FALSE(QFile::exists(Storage::path(SQLite_lumovex::fileName(0))));
    EXPECT_TRUE(QFile::exists(Storage::path(SQLite_lumovex::fileName(1))));
    // The new project gets id 2 and not the 0 that has just become free.
    app.touch("mcZnBtnAdd");
    EXPECT_THAT(stored(), ElementsAre(Field(&ConfigRow::id, 1), Field(&ConfigRow::id, 2)));

    // With the last project gone, one default row with id 0 takes its place, so the table does not
    // stay empty.
    app.touch("mcZnBtnRemove");
    app.touch("mcZnBtnRemove");
    EXPECT_THAT(stored(), ElementsAre(ConfigRow::defaultRow(0, 0, "en")));
}

TEST(Settings, SteppingToAProjectWithoutABoxTakesDownTheBoxState)
{
    Settings app({.homePage = "Kitchen"});
    box::Project devicesOnly = box::smallProject();
    // Without its KNX interface the second project has no line to open, on which the count of zero
    // below depends.
    std::erase_if(devicesOnly.interfaces, [](const box::Interface& each) { return each.type == "KNX"; });
    TestBox flat(app, std::move(devicesOnly));
    app.touch("mcZnBtnAdd");
    app.synchroniseWith(flat);
    app.touch("mcZn_prj_Back");
    app.leaveSettings();
    // The starting point has to be a connected project without a message; otherwise the step away
    // would close nothing and the test would prove nothing.
    ASSERT_FALSE(app.shows("NOT CONNECTED"));
    ASSERT_EQ(app.box.line().openConnections(), 1);

    // The connection that closes reports itself down, and the project stepped to has nothing that would answer that.
    app.openSettings();
    app.touch("mcZn_prj_Next");
    app.leaveSettings();
    EXPECT_EQ(app.title(), "HOME");
    EXPECT_EQ(app.box.line().openConnections(), 0);
    EXPECT_FALSE(app.shows("NOT CONNECTED"));
    EXPECT_THAT(app.texts(&app.find("txtConnections")), IsEmpty());
}

TEST(Settings, ADamagedProjectLeadsToTheSettings)
{
    AppDriver app({.project = box::smallProject()});
    // The file still exists but cannot be read as a database, so the restart fails on loading it
    // and not on finding it.
    ASSERT_TRUE(Storage::writeAtomically(Storage::path(SQLite_lumovex::fileName(0)), "not a database"));
    app.restart();
    ASSERT_EQ(app.side(), Side::settings);
    app.tap(app.find("FondTxt"));
    EXPECT_EQ(app.side(), Side::settings);

    // The same press on FondTxt that did nothing before now opens the navigation, so the
    // synchronisation has replaced the damaged file.
    app.tap("start the synchronization");
    app.tap(app.find("FondTxt"));
    EXPECT_EQ(app.side(), Side::navigation);
}

TEST(RemoteAccess, EveryAnswerHasItsText)
{
    Settings app({.provisioned = false});
    const auto request = [&] {
        app.touch("mcZn9");
        return app.remoteStatus();
    };
    app.enterRemoteAccount();
    EXPECT_EQ(request(), "Successful VPN Initialization");
    // Only the first colon of the number is replaced: 02:00:5E:10:00:05 goes out as
    // 02-00:5E:10:00:05.
    EXPECT_EQ(app.box.requests().back().fields["mac"], "02-00:5E:10:00:05");
    app.advance(100'000);
    EXPECT_EQ(request(), "Successful VPN Initialization");
    // The account is the same in both requests, so something that changes between them must go
    // into the hash.
    EXPECT_NE(app.box.requests().back().fields["hash"], app.box.requests().front().fields["hash"]);

    app.box.service<RemoteAccessServer>().boxConnected = false;
    EXPECT_EQ(request(), "BOX not connected to server");
    app.enter("mcZn3", "guess");
    EXPECT_EQ(request(), "ERROR bad authentication");
    app.enter("mcZn1", "");
    EXPECT_EQ(request(), "ERROR bad configuration");
    // A bare authsuccess does not count as a success. Like an answer with status 500, it ends in
    // the text for a timeout.
    for (const box::Reply& reply : {box::Reply{"authsuccess\n"}, box::Reply::error(500)}) {
        app.box.http().serve(RemoteAccessServer::path, reply);
        EXPECT_EQ(request(), "ERREUR TimeOUT connection");
    }
    app.box.http().setRefusing(true);
    EXPECT_EQ(request(), "ERROR Lumo5 server not connected");
    // A save takes the last answer off the screen and puts the status back to its opening text.
    app.touch("mcZnBtnSave");
    EXPECT_EQ(app.remoteStatus(), "Start connection");
}

TEST(RemoteAccess, ASecondPressCancelsTheFirst)
{
    Settings app({.provisioned = false});
    app.enterRemoteAccount();
    // The first request would succeed, but its answer is held for 5000 ms, long after the second
    // has been sent.
    app.box.http().setFault(RemoteAccessServer::path, {HttpFault::Late, 5000});
    app.touch("mcZn9");
    EXPECT_EQ(app.remoteStatus(), "Connection in progress...");

    app.box.http().clearFaults();
    app.enter("mcZn3", "guess");
    app.touch("mcZn9");
    // Runs past the 5000 ms. Were the first request still alive, its success would arrive last and
    // replace the refusal.
    app.advance(6000);
    EXPECT_EQ(app.remoteStatus(), "ERROR bad authentication");
}

TEST(HomePagePicker, TheColumnsFollowTheChoiceAndClosingStoresIt)
{
    Settings app({.homePage = "Sauna"});
    const auto columns = [&] { return app.column(0) + " | " + app.column(1) + " | " + app.column(2); };
    app.touch("mcZn8");
    EXPECT_EQ(columns(), "Villa, Guest house+ | Loft, Garden level+ | Lounge, Sauna*");
    // With a building as home page no floor is marked, so the third column has no rooms to list.
    app.tap("Guest house");
    EXPECT_EQ(columns(), "Villa, Guest house* | Loft, Garden level | ");
    app.press(app.text("Loft"));
    EXPECT_EQ(columns(), "Villa, Guest house+ | Loft*, Garden level | Guest room, Shower room");
    // The choice lives on the screen while the picker is open; the row changes only when it is
    // closed.
    EXPECT_EQ(stored().at(0).homepage_name, "Sauna");

    app.touch("mcZnClose");
    EXPECT_EQ(stored().at(0).homepage_type, "Floor");
    app.leaveSettings();
    EXPECT_EQ(app.title(), "Loft");
    app.openCategory("light");
    EXPECT_NE(Globals.Theme_Gen_Actif, -1);
}

TEST(HomePagePicker, AHomePageOutsideTheTreeMarksNothingAndAGapBetweenButtonsChoosesNothing)
{
    box::Project house = box::demoHouse();
    house.place("Sauna").room("Steam bath");
    Settings app({.project = std::move(house)});
    // Below a room there are still places, but none that the picker offers.
    for (const QString& outside : {app.box.project().place("Steam bath").ID(), QString("999")}) {
        // Set directly, since no button could choose such a place. Steam bath lies one level below
        // the last column, and 999 stands for a place that the tree does not hold.
        Globals.Homepage_ID = outside;
        app.touch("mcZn8");
        EXPECT_EQ((app.column(0) + " | " + app.column(1) + " | " + app.column(2)).toStdString(),
                  "Villa, Guest house | Loft, Garden level | Lounge, Sauna")
            << outside.toStdString();
        app.touch("mcZnClose");
    }
    app.touch("mcZn8");

    const Node& villa = *app.text("Villa").parent();
    // 2.5 below Villa's lower edge lies in the gap before the next button and leaves the id alone;
    // 1 above that edge is still on the button and chooses it.
    app.tap(villa.toScreen({villa.width() / 2, villa.height() + 2.5}));
    EXPECT_EQ(Globals.Homepage_ID, "999");
    app.tap(villa.toScreen({villa.width() / 2, villa.height() - 1}));
    EXPECT_EQ(Globals.Homepage_ID, app.box.project().place("Villa").ID());
}

TEST(HomePagePicker, OfAProjectThatDoesNotLoadLeavesTheLoadedOneInUse)
{
    Settings app({.homePage = "Living room"});
    app.touch("mcZnBtnAdd");
    app.touch("mcZn8");
    EXPECT_EQ(app.column(0), "");
    app.touch("mcZnClose");
    // The new project has no database yet, so the workspace is still that of the loaded one.
    app.leaveSettings();
    EXPECT_EQ(app.title(), "Living room");
    app.openCategory("light");
    EXPECT_TRUE(app.shows("Ceiling spots"));
}

TEST(HomePagePicker, ALongColumnOpensAtItsMarkAndScrollsWithoutChoosing)
{
    box::Project hotel;
    box::Place& floor = hotel.building("Hotel").floor("Ground floor");
    for (int number = 1; number <= 40; ++number)
        floor.room(QString("Room %1").arg(number));
    Settings app({.project = std::move(hotel), .homePage = "Room 20"});
    app.touch("mcZn8");
    // Height of a room's button on screen, measured from a fixed point 96 below the origin of
    // mcLine. It grows as the column moves down.
    const auto offset = [&](const char* room) {
        return app.text(room).parent()->toScreen({}).y() - app.find("selectHomePage.mcLine").toScreen({0, 96}).y();
    };
    EXPECT_EQ(offset("Room 20"), 5);

    const QPointF point = app.centreOf(app.text("Room 22"));
    app.drag(point, point + QPointF(0, 90));
    app.wheel(point, -3);
    // Drag and wheel together take the button from 5 to 65. If the column follows the drag's 90 in
    // full, the three wheel steps take back 30.
    EXPECT_EQ(offset("Room 20"), 65);
    EXPECT_EQ(Globals.Homepage_Name, "Room 20");
    // Far more than the column can move, so it stops at its beginning, where the first button
    // stands at 2.5.
    app.wheel(point, 1000);
    EXPECT_EQ(offset("Room 1"), 2.5);

    app.reveal(app.text("Room 40"));
    app.tap("Room 40");
    EXPECT_EQ(Globals.Homepage_Name, "Room 40");
    // Choosing the floor leaves no room marked, and the column returns to its beginning instead of
    // staying at Room 40.
    app.tap("Ground floor");
    EXPECT_EQ(offset("Room 1"), 2.5);
}

} // namespace
} // namespace lumo
