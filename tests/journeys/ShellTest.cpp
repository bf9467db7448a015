/*
 * Checks the frame around the pages: the turn between workspace, navigation and settings, the
 * return to the home page after an idle hour, the line to the box across background and faults,
 * the login dialog, and the start under different profiles and editions. Many tests begin with
 * flat(), a small project with a home page. They act through AppDriver, move time with advance or
 * idle, and read the outcome from the screen, the test box and the shared Globals.
 */
#include "controls/PageTile.h"
#include "navigation/myCategorie.h"
#include "shell/services/LoginDialog.h"
#include "shell/services/codeCouleur.h"
#include "support/AppDriver.h"
#include "support/Provision.h"

#include <QWidget>

#include <gmock/gmock.h>

namespace lumo {
namespace {

using namespace testing;
using Side = AppDriver::Side;

constexpr qint64 minute = 60'000;

AppOptions flat(const QString& homePage = "Kitchen")
{
    return {.project = box::smallProject(), .homePage = homePage};
}

/// Lets a long time pass without an hour's worth of keep-alives.
void idle(AppDriver& app, qint64 ms)
{
    // The background closes the line to the box, so nothing is sent while the time runs. The app
    // is in the foreground again when this returns.
    app.setInBackground(true);
    app.advance(ms);
    app.setInBackground(false);
}

TEST(Flip, TheTopBarLeadsFromEverySideToTheOthers)
{
    // reloads tells whether the step opens a new connection to the box, as the steps that leave
    // the settings do.
    struct Step {
        const char* part;
        Side leadsTo;
        bool reloads = false;
    };
    // Each step starts on the side that the one before it led to, beginning with the workspace, so
    // the order of the rows matters.
    const Step steps[] = {
        {"FondTxt", Side::navigation},        {"mcbtnNav", Side::workspace},      {"mcbtnNav", Side::navigation},
        {"btnLogo", Side::settings},          {"btnLogo", Side::workspace, true}, {"btnLogo", Side::settings},
        {"mcbtnNav", Side::navigation, true}, {"mcbtnNav", Side::workspace},
    };
    AppDriver app(flat());
    for (const Step& step : steps) {
        SCOPED_TRACE(&step - steps);
        const int connections = app.box.line().connectionsSoFar();
        app.tap(app.find(step.part));
        const bool workspace = step.leadsTo == Side::workspace;
        ASSERT_EQ(app.side(), step.leadsTo);
        // The bool counts as 0 or 1: exactly one new connection on leaving the settings, and none
        // on the other steps.
        EXPECT_EQ(app.box.line().connectionsSoFar() - connections, step.reloads);
        EXPECT_EQ(app.title(), workspace ? "Kitchen" : "");
        EXPECT_EQ(Globals.container->part("ligne_haut")->visible(), workspace);
        EXPECT_EQ(qGray(app.pixel({2, 400})) > 200, workspace);
        EXPECT_EQ(app.stalePixels(), 0);
    }

    // With nothing going on, a whole minute may not draw a single frame.
    const qint64 frames = app.screen().statistics().frames;
    app.advance(minute);
    EXPECT_EQ(app.screen().statistics().frames, frames);
}

TEST(Flip, ItTakesNineTicksShowsOnlyTheBackdropsAndDropsPresses)
{
    AppDriver app(flat());
    app.press(*Globals.btnNav);
    app.advance(30);
    EXPECT_TRUE(app.all<myCategorie>().empty());
    EXPECT_EQ(app.pixel({100, 400}), codeCouleur.gris_2);
    // Nine ticks make 90 ms, and 30 have passed. Both presses must be dropped: at 80 ms the turn
    // is still running, and at 90 it ends on the navigation as if they had not been made.
    app.press(app.find("btnLogo"));
    app.press(*Globals.btnNav);
    app.advance(50);
    EXPECT_EQ(app.side(), Side::flipping);
    app.advance(10);
    EXPECT_EQ(app.side(), Side::navigation);
}

TEST(Flip, AHandOverTurnsItRoundAtAnyMoment)
{
    AppDriver app(flat());
    // Interrupts the turn at its start, near its middle and just before its end. The rest of the
    // 90 ms must be enough to be back, so after 40 ms another 50 have to do. Each pass ends on the
    // workspace, where the next one begins.
    for (const int elapsed : {0, 40, 80}) {
        app.press(*Globals.btnNav);
        app.advance(elapsed);
        Globals._stage->moveToHomePage();
        app.advance(90 - elapsed);
        EXPECT_EQ(app.side(), Side::workspace);
        EXPECT_EQ(app.title(), "Kitchen");
        EXPECT_GT(qGray(app.pixel({2, 400})), 200);
    }
}

TEST(Flip, ARecordingDimsAndLocksTheLogoOnly)
{
    AppDriver app(flat());
    // Puts the app into recording by hand, first the flag and then the call that adapts the bar,
    // without going through the scene editor.
    Globals.modeRecScene = true;
    Globals._stage->setModeScene();
    EXPECT_EQ(app.find("btnLogo").opacity(), 0.2);
    app.tap(app.find("btnLogo"));
    EXPECT_EQ(app.side(), Side::workspace);
    app.tap(app.find("FondTxt"));
    EXPECT_EQ(app.side(), Side::navigation);
}

TEST(HomePage, OneThatNamesNoPlaceGivesWayToTheTop)
{
    EXPECT_EQ(AppDriver().title(), "Villa");
    EXPECT_EQ(AppDriver(flat({})).title(), "HOME");

    // A project without places must still start on the workspace, show no category and let the
    // navigation open.
    AppDriver empty({.project = box::Project()});
    EXPECT_EQ(empty.side(), Side::workspace);
    EXPECT_TRUE(empty.all<myCategorie>().empty());
    empty.openNavigation();
}

TEST(IdleReturn, AnHourWithoutAPressBringsTheHomePageExceptOnTheSettings)
{
    AppDriver app(flat());
    app.goTo("Bedroom");
    // 50 minutes, a press and 59 more pass without a return, so the press starts the hour anew.
    // Two further minutes make 61 since that press and bring the home page.
    idle(app, 50 * minute);
    app.tap(QPointF(2, 400));
    idle(app, 59 * minute);
    EXPECT_EQ(app.title(), "Bedroom");
    idle(app, 2 * minute);
    EXPECT_EQ(app.title(), "Kitchen");

    app.openNavigation();
    idle(app, 61 * minute);
    EXPECT_EQ(app.side(), Side::workspace);

    // The settings are entered once directly from the workspace and once through the navigation,
    // since neither way may leave the return armed. 180 minutes is three times the limit.
    for (const bool byWayOfNavigation : {false, true}) {
        if (byWayOfNavigation)
            app.openNavigation();
        app.openSettings();
        app.tap(app.find("mcZn1"));
        idle(app, 180 * minute);
        EXPECT_EQ(app.side(), Side::settings);
    }
}

TEST(IdleReturn, AMinuteEarlierThePageClosesAndLetsGoOfItsWatches)
{
    AppDriver app(flat());
    app.open("Bedroom", "light");
    ASSERT_THAT(app.box.watched(), Not(IsEmpty()));
    // Uses advance and not idle: the background closes the line by itself, and an empty list of
    // watches would then say nothing about the page.
    app.advance(59 * minute + 1000);
    EXPECT_EQ(app.title(), "Bedroom");
    EXPECT_TRUE(app.all<PageTile>().empty());
    EXPECT_THAT(app.box.watched(), IsEmpty());
}

TEST(Background, TheLineClosesAndComesBackButTheAccessLevelDoesNot)
{
    AppDriver app(flat());
    app.open("Bedroom", "light");
    const QStringList watched = app.box.watched();
    // Raised by hand so that there is a level to lose; the return to the foreground must find it
    // at basic.
    Globals.AccessMode = AccessLevel::integrator;

    app.setInBackground(true);
    app.advance(minute);
    EXPECT_EQ(app.box.line().openConnections(), 0);
    app.setInBackground(false);
    EXPECT_EQ(app.box.watched(), watched);
    EXPECT_EQ(Globals.AccessMode, AccessLevel::basic);
    EXPECT_TRUE(app.shows("Bedside lamp"));
}

TEST(Connection, ABoxThatIsAwayShowsOverTheTitleWhichGoesOnWorking)
{
    AppDriver app({.project = box::smallProject(), .lang = "de"});
    EXPECT_FALSE(app.shows("KEINE VERBINDUNG"));
    app.box.line().setFault(box::LineFault::Refuse);
    app.advance(1000);
    EXPECT_THAT(app.texts(&app.find("txtConnections")), SizeIs(1));
    // The message lies over the title, and a press on it must still open the navigation as the
    // title does.
    app.tap("KEINE VERBINDUNG");
    EXPECT_EQ(app.side(), Side::navigation);

    app.box.line().setFault(box::LineFault::None);
    app.advanceUntil([&] { return !app.shows("KEINE VERBINDUNG"); });
}

TEST(Login, OnlyTheExactPasswordOpensAndEachOpeningIsAnsweredOnce)
{
    AppDriver app(flat());
    std::vector<bool> answers;
    Globals.IntPwd = "Sesame";
    Globals.login->f_close = [&](bool access) { answers.push_back(access); };

    Globals.login->f_open();
    EXPECT_EQ(app.screen().focus(), nullptr) << "the keyboard comes with a press on the field";
    app.tap(app.find("btnTxt"));
    // Nothing, another case, a trailing blank and a missing letter are each refused. The dialog
    // stays open with its message, so the next attempt needs no new f_open.
    for (const char* wrong : {"", "sesame", "Sesame ", "Sesam"}) {
        app.type(wrong);
        app.tap(app.find("btnLogin"));
        EXPECT_THAT(app.texts(&app.find("obj_login")), ElementsAre("Integrator password", "Access denied"));
    }
    // The button lies outside the dialog, which must keep presses from reaching it.
    app.tap(*Globals.btnNav);
    EXPECT_EQ(app.side(), Side::workspace);
    app.tap(app.find("btnCancel"));
    // The four refusals gave no answer to f_close; only the cancel did.
    EXPECT_THAT(answers, ElementsAre(false));

    Globals.login->f_open();
    app.tap(app.find("btnTxt"));
    app.type("Sesame");
    EXPECT_FALSE(app.shows("Access denied") || app.shows("Sesame"));
    app.key(Qt::Key_Return);
    // The second Return comes when the dialog has already closed and must not produce another
    // answer.
    app.key(Qt::Key_Return);
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(app.screen().focus(), nullptr);
}

// One display profile with the screen it starts on. design is the stage size expected from that,
// and the two scales are those of the container and of the page elements.
struct ProfileCase {
    const char* name;
    DisplayProfile profile;
    QSize screen;
    QSizeF design;
    double containerScale = 1;
    double elementScale = 1;
};

// A tablet's stage is 768 high and as wide as the screen's shape asks: 1280 x 800 gives 1280 * 768
// / 800 = 1228.8, rounded to 1229. That is wider than 1.4 : 1 and goes with an element scale of
// 1.15. 1403 x 1002 is also wider, but its stage rounds to 1075, and 1075 / 768 is just below 1.4.
constexpr ProfileCase profileCases[] = {
    {"Tablet", DisplayProfile::Tablet, {1280, 800}, {1229, 768}, 1280.0 / 1229, 1.15},
    {"TabletAtTheLimit", DisplayProfile::Tablet, {1075, 768}, {1075, 768}},
    // Wider than 1.4 : 1, but not once its width is rounded.
    {"TabletRoundedToTheLimit", DisplayProfile::Tablet, {1403, 1002}, {1075, 768}, 1403.0 / 1075},
    {"FixedTablet", DisplayProfile::FixedTablet, {1280, 800}, {1024, 768}, 1.25},
    {"Phone", DisplayProfile::Phone, {320, 568}, {640, 1136}, 0.5, 1.5},
    {"ScaledPhone", DisplayProfile::ScaledPhone, {512, 1000}, {1024, 2000}, 0.5, 1.5},
    {"Web", DisplayProfile::Web, {800, 800}, {1024, 768}},
    {"WebHD", DisplayProfile::WebHD, {800, 800}, {1440, 768}, 1, 1.15},
    {"WebPhone", DisplayProfile::WebPhone, {800, 800}, {640, 1136}, 1, 1.5},
    {"Desktop", DisplayProfile::Desktop, {1024, 768}, {1024, 768}},
    {"DesktopHD", DisplayProfile::DesktopHD, {1280, 800}, {1024, 768}},
    {"DesktopPhone", DisplayProfile::DesktopPhone, {640, 1136}, {640, 1136}, 1, 1.5},
};

class Profiles : public TestWithParam<ProfileCase> {};

TEST_P(Profiles, HaveTheirSizesAndTheirListenersAndSwitchALamp)
{
    const ProfileCase& expected = GetParam();
    AppDriver app({.project = box::smallProject(), .profile = expected.profile, .screenSize = expected.screen});
    EXPECT_EQ(QSizeF(Globals.stage_width, Globals.stage_height), expected.design);
    EXPECT_DOUBLE_EQ(Globals.container->scaleY(), expected.containerScale);
    EXPECT_EQ(Globals.page_elem_scale, expected.elementScale);
    // The row's name decides what is expected here and for the turns below, so a new portrait
    // profile needs Phone in its name and a turning one Tablet.
    EXPECT_EQ(Globals.displayPortrait, QString(expected.name).contains("Phone"));
    EXPECT_EQ(Globals.catExceptions.contains("timer"), Globals.displayPortrait);

    // Maps the stage through the container and the view to the screen, where it must fit whole,
    // including for profiles whose stage is larger than the screen.
    const QRectF picture =
        (Globals.container->screenTransform() * app.screen().view()).mapRect(QRectF({}, expected.design));
    EXPECT_TRUE(QRect({}, expected.screen).contains(picture.toRect()));
    app.open("Bedroom", "light");
    app.tapTileKey("Bedside lamp");
    EXPECT_THAT(app.box.writes(), SizeIs(1));

    // Upside down after a left turn must leave the left turn in force, just as upright must after
    // a right turn. Only the tablets follow the turns at all.
    app.screen().deviceTurned(Orientation::rotatedLeft);
    app.screen().deviceTurned(Orientation::upsideDown);
    EXPECT_EQ(app.screen().orientation() == Orientation::rotatedLeft, QString(expected.name).contains("Tablet"));
    app.screen().deviceTurned(Orientation::rotatedRight);
    app.screen().deviceTurned(Orientation::upright);
    EXPECT_EQ(app.screen().orientation() == Orientation::rotatedRight, QString(expected.name).contains("Tablet"));
    app.setInBackground(true);
    // Relies on the order of DisplayProfile: from Web onwards the line stays open in the
    // background, and before it the line closes.
    EXPECT_EQ(app.box.line().openConnections(), expected.profile >= DisplayProfile::Web ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Display, Profiles, ValuesIn(profileCases), [](const auto& info) { return info.param.name; });

TEST(Display, ADesktopFollowsTheWidthOfItsWindow)
{
    AppDriver app({.project = box::smallProject(), .profile = DisplayProfile::Desktop});
    // 1536 / 1024 and 1152 / 768 are both 1.5, so the window grows without changing its shape.
    app.screen().widget().resize(1536, 1152);
    app.settle();
    EXPECT_EQ(Globals.container->scaleY(), 1.5);
    EXPECT_EQ(Globals.containerFond->scaleX(), 1.5);
    app.open("Bedroom", "light");
}

TEST(Editions, ABrandHasItsWordItsColourItsPathsAndFewerCategories)
{
    for (const auto& [edition, word] : {std::pair(Edition::Solvaren, "Solvaren"), {Edition::Wirk, "Wirk"}}) {
        AppDriver app({.edition = edition, .homePage = "Living room"});
        EXPECT_EQ(app.texts(&app.find("btnLogo")), QStringList{word});
        EXPECT_EQ(app.pixel({500, 70}), 0x002E6C);
        EXPECT_FALSE(app.hasCategory("light"));
        EXPECT_TRUE(app.hasCategory("info"));

        app.openSettings();
        app.tap(app.find("mcZn8"));
        app.tap(app.find("mcZnClose"));
        EXPECT_EQ(app.shows("SOLVAREN"), edition == Edition::Solvaren);
        EXPECT_EQ(app.shows("Lumo5"), edition == Edition::Solvaren);
        app.tap(app.find("mcZn9"));
        // The edition's word in lower case is part of the path, as in /common-wirk.
        EXPECT_TRUE(app.box.requests().back().target.startsWith("/common-" + QString(word).toLower()));
    }
}

TEST(WebPublication, ItTakesItsBoxFromItsAddressSynchronisesAndEndsOnTheNavigation)
{
    // Takes the place of the real synchronisation and only notes the language it is asked for, so
    // the test decides when it ends by calling endSyncro.
    struct SettingsSide : myParamGeneraux_WEB {
        void startSyncro(const QString& language) override { askedFor << language; }
        QStringList askedFor;
    };
    // Does not own the object: ownership passes to the app through WebHost, and the pointer is set
    // while AppDriver is being built.
    SettingsSide* side = nullptr;
    const auto host = [&](box::Box& box) {
        auto made = std::make_unique<SettingsSide>();
        side = made.get();
        // The query holds a colon too, so the box's port cannot be found by looking for the last
        // colon in the address.
        return WebHost{box.url("/visu/index.html?a=b:c"), std::move(made)};
    };
    AppDriver app({.profile = DisplayProfile::Web, .provisioned = false, .webHost = host});
    EXPECT_EQ(Globals.setURL("/x"), app.box.url("/x"));
    app.advance(90);
    EXPECT_THAT(side->askedFor, IsEmpty());
    app.advance(1000);
    EXPECT_THAT(side->askedFor, SizeIs(1));
    EXPECT_EQ(app.side(), Side::settings);

    // The project has to be in place before endSyncro, which then leads to the navigation.
    provision(app.box);
    side->endSyncro();
    app.advance(100);
    EXPECT_EQ(app.side(), Side::navigation);
    app.openSettings();
    app.leaveSettings();
    EXPECT_EQ(app.title(), "Villa");
    // Going to the settings and back opens no further connection here, unlike on the profile used
    // for the Flip tests.
    EXPECT_EQ(app.box.line().connectionsSoFar(), 1);
}

TEST(Root, ItLeavesNoHandleBehind)
{
    AppDriver app(flat());
    app.open("Living room", "light");
    EXPECT_EQ(Globals.interfaceHost("no such interface"), "");
    // Takes the tree down while the app is still running. Handles kept in Globals must be null
    // afterwards, or later calls would use objects that are gone.
    app.screen().root().removeChildren();
    app.settle();

    const std::vector<const void*> handles{
        Globals._stage,        Globals.container,      Globals.containerFond,    Globals.btnNav,
        Globals.login,         Globals.Calendar,       Globals.mcNotConnected,   Globals.mcZnAll,
        Globals.loadingWindow, Globals.TimerSleepMode, Globals.cmdSceneTimerWeek};
    EXPECT_THAT(handles, Each(nullptr));
    EXPECT_EQ(app.box.line().openConnections(), 0);
    // The press, the two idle hours and the change of language run against the empty tree, and
    // none of them may reach for a removed object.
    app.tap(QPointF(500, 30));
    idle(app, 120 * minute);
    Globals.setLang("fr");
}

} // namespace
} // namespace lumo
