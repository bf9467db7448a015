/*
 * Plays one seeded run of random use against the app and its box. Each step() decides who acts: an
 * open save dialog comes first, then a check-up that is due, then the way back once the settings
 * have been wrong for too long, and otherwise one random deed. Gestures go through press() and
 * lift(), which keep fingerOnPage_ and tell commands_ that a command may follow. Time goes through
 * pass(), after which review() logs what the box got. The draws here come from dice_, so adding,
 * dropping or moving one changes the rest of the run for the same seed.
 */
#include "monkey/Monkey.h"

#include "platform/Clock.h"
#include "support/SaveDialogDriver.h"

#include <QWidget>

namespace lumo::monkey {
namespace {

using Side = AppDriver::Side;

constexpr int second = 1000;
constexpr int minute = 60 * second;

constexpr int stepsBetweenCheckUps = 100;
/// Painting costs more than all else, so the window is painted only for the first steps of every round.
constexpr int paintRound = 1000;
constexpr int paintedSteps = 24;
constexpr int stepsBeforeHeadingHome = 30;
/// Chance alone finds the way out of any dialog long before this.
constexpr int mostStepsShutIn = 3000;

// The project is held as a function, so that only the setting that is played builds one and asking
// for a name builds none.
struct Setting {
    const char* name;
    DisplayProfile profile;
    QSize screen;
    Edition edition = Edition::Lumo5;
    box::Project (*project)() = box::demoHouse;
};

// The remainder picks the entry. The table has ten, so seed 1236 gives index 6, the phone. The
// help text of the command speaks of the last digit, which holds only while there are ten.
const Setting& settingOf(quint32 seed)
{
    static const Setting tablet{"a tablet", DisplayProfile::Tablet, {512, 384}};
    static const Setting wide{"a wide tablet", DisplayProfile::Tablet, {640, 400}};
    static const Setting settings[] = {
        wide,
        tablet,
        wide,
        tablet,
        wide,
        tablet,
        {"a phone", DisplayProfile::Phone, {320, 568}},
        {"a tablet in the flat", DisplayProfile::Tablet, {512, 384}, Edition::Lumo5, box::smallProject},
        {"a Solvaren tablet", DisplayProfile::FixedTablet, {640, 400}, Edition::Solvaren},
        {"a desktop", DisplayProfile::Desktop, {1024, 768}},
    };
    return settings[seed % std::size(settings)];
}

AppOptions optionsFor(const Setting& setting)
{
    return {.project = setting.project(),
            .profile = setting.profile,
            .edition = setting.edition,
            .screenSize = setting.screen};
}

/// As an address none of these is on the loopback, and as a port none is one that another program would listen on.
const QStringList words = {"",
                           " ",
                           "0",
                           "7",
                           "59",
                           "-1",
                           "99999",
                           "1e309",
                           "NaN",
                           "null",
                           "25:61",
                           "12:30",
                           "31.2.2025",
                           "1.3.2025 08:00",
                           "*x",
                           "' OR 1;",
                           "<a>&\"]]>",
                           "%1%s\\",
                           "Été à Noël",
                           "日本語 🙂",
                           "10.1.2.3",
                           "a|b,c",
                           QString(120, 'W')};

} // namespace

// Eyes, Gremlin and CommandWatch are built from app_, dice_ and journal_, so those have to stay
// declared before them in the class.
Monkey::Monkey(quint32 seed, Journal& journal) : journal_(journal), dice_(seed), app_(optionsFor(settingOf(seed))) {}

QString Monkey::setting(quint32 seed)
{
    return settingOf(seed).name;
}

// The save dialog goes before everything, so a check-up that falls due on step 300 while one is
// open waits until step 400. A single step that is not lost sets stepsLost_ back to 0. The closing
// pass(0) has the commands of this step reviewed before the next one begins.
void Monkey::step()
{
    journal_.beginStep();
    paintNowAndThen();
    stepsLost_ = lost() ? stepsLost_ + 1 : 0;
    if (SaveDialogDriver::isOpen())
        answerSaveDialog();
    else if (journal_.steps() % stepsBetweenCheckUps == 0)
        checkUp();
    else if (stepsLost_ > stepsBeforeHeadingHome)
        headHome();
    else
        act();
    pass(0);
}

// Two cases come before the table: a field in focus is typed into unless oneIn(4) hits, and a
// broken gremlin is repaired when oneIn(15) hits. Without the second, only a check-up or the
// repair of the settings would do that.
void Monkey::act()
{
    if (app_.screen().focus() && !dice_.oneIn(4))
        return type();
    if (gremlin_.broken() && dice_.oneIn(15))
        return gremlin_.repair();

    struct Deed {
        double weight;
        void (*perform)(Monkey&);
    };
    // The weights are relative. They add up to 992.9, so a tap makes up about 60 % of these deeds
    // and a power cut about one in 5000.
    static constexpr Deed deeds[] = {
        {600, [](Monkey& m) { m.tap(); }},
        {100, [](Monkey& m) { m.drag(); }},
        {25, [](Monkey& m) { m.hold(); }},
        {10, [](Monkey& m) { m.turnWheel(); }},
        {5, [](Monkey& m) { m.type(); }},
        {40, [](Monkey& m) { m.pause(); }},
        {6, [](Monkey& m) { m.leap(); }},
        {2, [](Monkey& m) { m.setDate(); }},
        {6, [](Monkey& m) { m.background(); }},
        {0.7, [](Monkey& m) { m.changeLanguage(); }},
        {0.2, [](Monkey& m) { m.cutPower(); }},
        {180, [](Monkey& m) { m.gremlin_.changeHouse(); }},
        {4, [](Monkey& m) { m.gremlin_.dropConnections(); }},
        {6, [](Monkey& m) { m.gremlin_.breakLine(); }},
        {8, [](Monkey& m) { m.gremlin_.breakHttp(); }},
    };
    dice_.weighted(deeds).perform(*this);
}

void Monkey::tap()
{
    // A hold may have left the finger down, and press() would overwrite fingerOnPage_ before
    // lift() could report it.
    lift();
    // In several lists the first tap selects a row and the second one edits it.
    press("tap", dice_.oneIn(8)    ? eyes_.aimAt(Touch::position(), "again")
                 : dice_.oneIn(20) ? eyes_.aimAnywhere()
                                   : eyes_.aim());
    pass(dice_.oneOf({0, 0, 0, 30}));
    lift();
    // Often too soon for a flip or a fade to have ended.
    pass(dice_.oneOf({0, 20, 160, 160, 160}));
}

/// The finger stays down through whatever comes next, until the hand is needed again.
void Monkey::hold()
{
    lift();
    press("hold", eyes_.aim());
    pass(dice_.between(0, 700));
}

void Monkey::drag()
{
    lift();
    const Aim from = eyes_.aim();
    press("drag", from);
    const double reach = app_.screen().size().width() * dice_.oneOf({0.01, 0.1, 0.3, 1.0});
    for (int moves = dice_.between(1, 3); moves > 0; --moves) {
        // Each move is measured from where the finger went down, not from the last move. On a
        // screen 512 wide with a factor of 0.1, reach is 51.2 to either side.
        app_.moveTo(from.point + dice_.within({-reach, -reach, 2 * reach, 2 * reach}));
        pass(dice_.oneOf({0, 20, 20, 220}));
    }
    lift(dice_.oneIn(10));
}

void Monkey::turnWheel()
{
    lift();
    const Aim aim = eyes_.aimAnywhere();
    journal_.write("turn the wheel over " + aim.description);
    app_.wheel(aim.point, dice_.between(-30, 30));
}

void Monkey::type()
{
    // Dereferenced before visible() is asked, so the dialog has to exist even while it is hidden.
    Node& loginDialog = *Globals.container->part("loginLayer.obj_login");
    const bool login = loginDialog.visible();
    const QString word = login && !dice_.oneIn(3) ? Globals.IntPwd : dice_.oneOf(words);
    // The password itself stays out of the journal.
    journal_.write("type " + (word == Globals.IntPwd ? "the password" : '"' + word + '"'));
    commands_.given();
    // As a person would, to bring up the keyboard.
    if (login)
        app_.tap(*loginDialog.part("mcCard.btnTxt"));
    // Editing the box's port would make that of some other program.
    if (login || app_.side() == Side::settings || dice_.oneIn(2))
        app_.key(Qt::Key_A, Qt::ControlModifier);
    else
        app_.key(dice_.oneOf({Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right}));
    // After Ctrl+A this empties the field and the word replaces the old content. After a caret key
    // it takes away one character at most, and the word goes in there: 12:30 with Home, Delete and
    // the word 7 becomes 72:30.
    app_.key(dice_.oneOf({Qt::Key_Backspace, Qt::Key_Delete}));
    app_.type(word);
    app_.key(dice_.oneOf({Qt::Key_Return, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Home}));
}

// A saved export is removed at once, and the removal doubles as the test: QFile::remove() fails
// when there is no file at the path that saveInto() gave.
void Monkey::answerSaveDialog()
{
    eyes_.note("save dialog");
    const bool save = dice_.oneIn(2);
    journal_.write((save ? "save " : "do not save ") + SaveDialogDriver::offeredName());
    if (!save)
        SaveDialogDriver::cancel();
    else if (!QFile::remove(SaveDialogDriver::saveInto(app_.path())))
        throw DriverError("The export was not written");
    lift();
}

void Monkey::press(const QString& verb, const Aim& aim)
{
    journal_.write(verb + ' ' + aim.description);
    fingerOnPage_ = aim.onPage;
    app_.press(aim.point);
}

// The flag is cleared as it is read, so one touch is announced here once, however often lift() is
// called. The announcement precedes the release, because that is when a control may act. Unless
// cancelled, a lift() with no finger down releases nothing, which lets gestures begin with one.
void Monkey::lift(bool cancelled)
{
    if (std::exchange(fingerOnPage_, false))
        commands_.given();
    if (cancelled) {
        journal_.write("the touch is cancelled");
        app_.cancelTouch();
    } else if (Touch::isDown()) {
        app_.release();
    }
}

void Monkey::pause()
{
    const int ms = dice_.oneOf({100, 500, 1000, 3100, 11 * second});
    journal_.write(QString("wait %1 ms").arg(ms));
    pass(ms);
}

/// Every timer that has become due fires once, so that a day costs one keep-alive.
void Monkey::leap()
{
    const int minutes = dice_.oneOf({1, 10, 30, 59, 60, 24 * 60});
    journal_.write(QString("leap %1 minutes").arg(minutes));
    Clock::skipVirtual(qint64(minutes) * minute);
    pass(0);
}

void Monkey::setDate()
{
    // The eves of both changes of the clocks, of a new year and of a leap day, and a device that has lost its date.
    const QDate day = dice_.oneOf({QDate(2025, 3, 29), QDate(2025, 10, 25), QDate(2025, 12, 31), QDate(2028, 2, 28),
                                   QDate(1970, 1, 1), Sandbox::startTime().date(), Sandbox::startTime().date()});
    journal_.write("set the date to " + day.toString(Qt::ISODate));
    // Ten seconds before midnight, so that the pause of 11 s or any leap carries the app into the
    // next day.
    Clock::setVirtualNow(QDateTime(day, QTime(23, 59, 50)).toMSecsSinceEpoch());
}

void Monkey::background()
{
    journal_.write("to the background");
    app_.setInBackground(true);
    lift();
    gremlin_.changeHouse();
    dice_.oneIn(2) ? leap() : pass(dice_.between(0, second));
    journal_.write("wake");
    app_.setInBackground(false);
}

/// There and back, which also reloads the project.
void Monkey::changeLanguage()
{
    // The finger goes up first, as the logo is about to be tapped. If the logo does not respond or
    // the settings are already open, the step passes without a deed.
    lift();
    if (!logoResponds() || app_.side() == Side::settings)
        return;
    const char* key = dice_.oneOf({"mcZn5", "mcZn6", "mcZn7"});
    journal_.write(QString("choose the language of %1").arg(key));
    app_.openSettings();
    tapInSettings(key);
    app_.leaveSettings();
}

void Monkey::cutPower()
{
    lift();
    journal_.write("cut the power");
    app_.restart();
}

void Monkey::pass(qint64 ms)
{
    app_.advance(ms);
    review(ms);
}

void Monkey::review(qint64 passedMs)
{
    // A finger resting on the page counts as a new command at every review, since a held control
    // may go on sending.
    if (fingerOnPage_)
        commands_.given();
    QStringList commands = commands_.review(passedMs, gremlin_.broken() || !lineIsUp());
    // Requests that leave together arrive in any order.
    commands.sort();
    if (!commands.isEmpty())
        journal_.write("  the box gets " + commands.join("; "));
}

bool Monkey::logoResponds()
{
    return !Globals.modeRecScene && app_.side() != Side::flipping && eyes_.reaches(*Globals.container->part("btnLogo"));
}

/// A key that is not shown is left out.
void Monkey::tapInSettings(std::string_view key)
{
    const auto nodes = app_.all<Node>(Globals.container->part("settingsLayer"));
    if (const auto found = std::ranges::find(nodes, key, &Node::name); found != nodes.end())
        app_.tap(**found);
}

// Compares the app's settings with the box's own. The port is compared as text, so 08080 counts as
// lost where the box has 8080. So does a syncro of 0, even when all else agrees.
bool Monkey::lost() const
{
    const box::Project& project = app_.box.project();
    return Globals.box_IP != app_.box.host || Globals.box_Port != QString::number(app_.box.httpPort()) ||
           Globals.user != project.user || Globals.pwd != project.password || Globals.syncro == 0;
}

// One step opens the settings and a later one, finding them open, repairs them. Where neither is
// possible, a random deed has to clear the way, until more than 3000 lost steps end the run.
void Monkey::headHome()
{
    if (stepsLost_ > mostStepsShutIn)
        throw DriverError("There is no way back to the settings");
    lift();
    if (app_.side() == Side::settings && !Globals.mcZnAll->visible()) {
        repairSettings();
    } else if (logoResponds()) {
        journal_.write("head for the settings");
        app_.openSettings();
    } else {
        act();
    }
}

void Monkey::repairSettings()
{
    journal_.write("repair the settings");
    gremlin_.repair();
    tapInSettings("mcZnClose");
    tapInSettings("btnBack");
    // Stops as soon as the project in use is the right one, or when a single project is left,
    // which is then filled in by hand below.
    while (lost() && Globals.nbr_prj > 1)
        app_.tap(app_.find("mcZnBtnRemove"));

    if (lost()) {
        app_.fill(app_.find("mcZn1"), app_.box.host);
        app_.fill(app_.find("mcZn2"), QString::number(app_.box.httpPort()));
        app_.fill(app_.find("mcZn3"), app_.box.project().user);
        app_.fill(app_.find("mcZn4"), app_.box.project().password);
        // The key depends on syncro because lost() also insists that it is no longer 0.
        app_.tap(app_.find(Globals.syncro == 0 ? "mcZn9" : "mcZnBtnSave"));
    }
    app_.leaveSettings();
    if (lost())
        throw DriverError("The settings cannot be repaired");
}

/// Takes the hands off, lets everything settle, and compares.
void Monkey::checkUp()
{
    journal_.write("check up");
    lift();
    gremlin_.repair();
    pass(0);
    awaitOpenScreen(app_);

    // Each check-up that finds the logo covered stands for 100 steps. The 30th in a row makes
    // exactly 3000 and is let through; the 31st makes 3100 and ends the run.
    stepsShutIn_ = logoResponds() ? 0 : stepsShutIn_ + stepsBetweenCheckUps;
    if (stepsShutIn_ > mostStepsShutIn)
        throw DriverError("Something has been covering the top bar for too long");

    if (!lost() && app_.side() != Side::settings) {
        awaitLine(app_);
        // Long enough for the last write to leave, and then for whatever would send one unasked.
        for (const int ms : {0, 0, 2100, 1000})
            pass(ms);
        // The house changes on a settled line first, and then perhaps around an absence or dropped
        // connections, so that the comparison also tests whether the app catches up.
        gremlin_.changeHouse();
        if (dice_.oneIn(3)) {
            background();
        } else if (dice_.oneIn(2)) {
            gremlin_.dropConnections();
            pass(0);
            gremlin_.changeHouse();
        }
        pass(0);
        awaitLine(app_);
        checkAgainstBox(app_);
    }
    // The port is taken out of the texts, so that it does not enter the digest and runs on
    // different ports can still agree.
    const QString port = QString::number(app_.box.httpPort());
    journal_.write(QString("  the screen reads %1").arg(qHash(app_.texts().join('|').remove(port)), 0, 16));
}

void Monkey::paintNowAndThen()
{
    if (paintsEveryStep)
        return checkPicture(app_);
    // The offset of 125 puts the first painted stretch at steps 875 to 898, where turn is 0 to 23.
    // Pictures are checked at turns 12 and 24, steps 887 and 899. The check has to come before
    // setUpdatesEnabled(), which switches painting off at turn 24.
    const int turn = (journal_.steps() + paintRound / 8) % paintRound;
    if (turn > 0 && turn <= paintedSteps && turn % 12 == 0)
        checkPicture(app_);
    app_.screen().widget().setUpdatesEnabled(turn < paintedSteps);
}

} // namespace lumo::monkey
