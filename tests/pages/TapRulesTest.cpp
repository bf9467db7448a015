/*
 * Taps tiles of pages built from small groups of functions and checks what each tap writes to the
 * box, which panel it opens and which tile it selects. A test first fills a group, then opens its
 * page through PageDriver, and then taps either the key or the name of a tile, since the two may
 * act differently. Writes pile up in a list that a look empties, so every look judges the taps
 * since the one before. The remaining results are read from cmd_Function, from the tiles and from
 * Globals, which pages and tests share.
 */
#include "PageDriver.h"
#include "box/demo/Blinds.h"
#include "box/demo/Cameras.h"
#include "box/demo/Information.h"
#include "box/demo/Lights.h"
#include "box/demo/Panels.h"
#include "shell/services/LoginDialog.h"
#include "shell/services/SceneRecorder.h"

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Whether the one write since the last look has put this value on that address.
bool wrote(PageDriver& app, const box::Point& point, double value)
{
    // Taking the writes empties the list even when the check fails. Two writes from one tap fail
    // as well, and the equals sign keeps the address from matching a longer one that begins with
    // it.
    const QStringList writes = app.takeWrites();
    return writes.size() == 1 && writes[0].startsWith("SE " + point.address + u'=') && app.box.value(point) == value;
}

TEST(TapRules, TheKeyOfALightTurnsItsStatusRound)
{
    PageDriver app;
    box::Group& lights = app.group("light");
    const auto& dimmer = addDimmer(lights, "Dimmer", 35);
    const auto& colour = addColourLight(lights, "Colour", {0, 0, 2});
    // This function has an address to write to but no status, so the tile cannot know whether it
    // is on; its key is expected to send 1.
    auto& unknown = lights.function("Unknown", {{"statusType", "switch"}});
    unknown.params += writes(unknown.point("switch", "1.001"));
    auto& fixed = lights.function("Fixed", {{"statusType", "switch_1"}});
    fixed.params += writes(fixed.point("value", "5.010"), 7);
    // The right-hand side of the sum replaces statusType, while the address of Unknown stays
    // shared. A write by one of these three would therefore land in the same list.
    for (const char* statusType : {"switch_1_PR", "rgb_basic", "other"})
        lights.function(statusType, unknown.params + box::Params{{"statusType", statusType}});
    app.open("light");

    // At 35 the dimmer counts as on, so the first tap sends 0 and the second 1, both to the switch
    // address and not to the brightness.
    app.tapKey("Dimmer");
    EXPECT_TRUE(wrote(app, dimmer["switch"], 0));
    app.tapKey("Dimmer");
    EXPECT_TRUE(wrote(app, dimmer["switch"], 1));
    // One channel at 2 is enough for the colour light to count as on, hence the 0.
    app.tapKey("Colour");
    EXPECT_TRUE(wrote(app, colour["switch"], 0));
    app.tapKey("Unknown");
    EXPECT_TRUE(wrote(app, unknown["switch"], 1));
    app.tapKey("Fixed");
    EXPECT_TRUE(wrote(app, fixed["value"], 7));
    EXPECT_EQ(Globals.ID_Fonction, fixed.ID());

    // Four taps share the one look at the writes: the keys of these three status types and the
    // name of Colour must all stay silent. The name opens the panel instead.
    for (const char* name : {"switch_1_PR", "rgb_basic", "other"})
        app.tapKey(name);
    app.tapName("Colour");
    EXPECT_THAT(app.takeWrites(), IsEmpty());
    EXPECT_EQ(app.page->cmd_Function.ID, colour.panels.front().ID());
    // Many tiles have been tapped by now, yet a single one may stay selected.
    EXPECT_EQ(std::ranges::count_if(app.all<myFunction>(), &myFunction::select), 1);

    // Both flags are set before the page is opened again; the key that sent 0 and 1 above must now
    // write nothing.
    Globals.modeRecScene = Globals.RecSceneLive = true;
    app.open("light");
    app.tapKey("Dimmer");
    EXPECT_THAT(app.takeWrites(), IsEmpty());
}

TEST(TapRules, TheHalvesOfABlindsKeySendWhatEachAddressUnderstands)
{
    for (const auto navigation : {box::Navigation::Version1, box::Navigation::Version2}) {
        PageDriver app(false, navigation);
        auto& blind = app.group("blind").function("Blind", {{"viewManualCmd", 1}});
        const box::Point bit = blind.point("bit", "1.008");
        const box::Point octet = blind.point("octet", "12.001");
        blind.params += box::addresses("", {bit, octet}) + box::Params{{"dt", 10}};
        app.open("blind");
        // Version1 expects 1 and 0 on the octet address, Version2 expects 2 and 1. The bit address
        // gets 1 and 0 in both, so the offset may apply to the octet alone.
        const int offset = navigation == box::Navigation::Version2 ? 1 : 0;

        // The taps at 43.5 and 41.5 pin the border between the halves to the two units between
        // them. The tile notes the half as "2" or "1", whatever the navigation.
        app.tapKey("Blind", 43.5);
        EXPECT_EQ(app.box.value(bit), 1);
        EXPECT_EQ(app.box.value(octet), 1 + offset);
        EXPECT_EQ(app.tile("Blind").param.text("Funktion"), "2");
        app.tapKey("Blind", 41.5);
        EXPECT_EQ(app.box.value(bit), 0);
        EXPECT_EQ(app.box.value(octet), offset);
        EXPECT_EQ(app.tile("Blind").param.text("Funktion"), "1");
    }
}

TEST(TapRules, ABlockedTileOpensItsPanelButDoesNotMove)
{
    PageDriver app;
    // With viewManualCmd at 0 the tile has no keys, so a tap at their place must write nothing.
    addBlind(app.group("blind"), "No keys", box::BlindKind::Roller, 0).params["viewManualCmd"] = 0;
    const auto& blind = addBlind(app.group("blind"), "Awning", box::BlindKind::Roller, 0);
    app.open("blind");
    app.report(blind["wind alarm"], 1);
    EXPECT_EQ(app.tile("Awning").opacity(), 0.3);
    EXPECT_TRUE(app.tile("Awning").part("mcStatus3")->visible());

    app.tapKey("No keys");
    app.tapKey("Awning", 70);
    // One look covers both taps, the tile without keys and the one blocked by the alarm. The
    // blocked tile still brings up its panel, as the ID shows.
    EXPECT_THAT(app.takeWrites(), IsEmpty());
    EXPECT_EQ(app.page->cmd_Function.ID, blind.panels.front().ID());

    // The same tap at 70 writes once the alarm has gone, which proves that the alarm held it back
    // before and not the place of the tap.
    app.report(blind["wind alarm"], 0);
    app.tapKey("Awning", 70);
    EXPECT_TRUE(wrote(app, blind["move"], 1));
}

TEST(TapRules, ATapBesideTheTilesClosesThePanel)
{
    PageDriver app;
    addSwitch(app.group("light"), "Lamp", false);
    app.open("light");
    // The point is given in the tile's own coordinates and converted, so it stays beside the tile
    // wherever the page puts it.
    app.tap(app.tile("Lamp").toScreen({300, 40}));
    EXPECT_FALSE(app.page->cmd_Function.visible());
    EXPECT_FALSE(app.tile("Lamp").select);
}

TEST(TapRules, OnlyTheKeyOfAnInformationTileOpensTheWidePanel)
{
    PageDriver app;
    addReading(app.group("info"), "Wind", {"9.005", 3, "m/s"}).panel();
    app.open("info");
    const myCmd& panel = app.page->cmd_Function;

    app.tapName("Wind");
    EXPECT_FALSE(panel.visible());
    app.tapKey("Wind");
    EXPECT_TRUE(panel.visible());
    // An x of 10 is how the wide panel is recognised; the narrow one in the test of the sources
    // stands at 344.
    EXPECT_EQ(panel.x(), 10);
    EXPECT_EQ(Globals.Name_Fonction, "Wind");

    app.tap(app.find("mcBtnClose"));
    EXPECT_FALSE(panel.visible());
    EXPECT_FALSE(app.tile("Wind").select);
}

TEST(TapRules, InPortraitTheTopOfAShrunkenTileIsItsOwn)
{
    PageDriver app(true);
    app.group("settings").function("First");
    const auto& second = app.group("settings").function("Second");
    app.open("settings");
    // The point is converted from the second tile's own coordinates, so the shrinking is included;
    // the tap must reach Second and not First.
    app.tap(app.tile("Second").toScreen({400, 6}));
    EXPECT_EQ(Globals.ID_Fonction, second.ID());
}

TEST(TapRules, ASourceIsAskedForOnceASecondAndOpensItsPanelWhenItPlays)
{
    PageDriver app;
    auto& film = app.group("multimedia_VOSK").function("Film");
    const box::Point command = film.point("source", "5.010");
    // The status starts at 0, which is not Film's id_mode of 2, so Film is not playing yet and a
    // tap has to ask for it.
    const box::Point status = film.point("source status", "5.010", 0);
    film.params = writes(command) + shows(status) + box::Params{{"id_mode", 2}};
    app.group("multimedia_VOSK").function("Radio", writes(command));
    app.group("multimedia_VOSK").function("Tuner", writes(command) + box::Params{{"id_mode", "none"}});
    app.open("multimedia_VOSK");
    const myCmd& panel = app.page->cmd_Function;

    app.tapName("Film");
    app.advance(500);
    // This tap follows too soon and is swallowed: wrote() below would fail on two writes.
    app.tapName("Film");
    EXPECT_TRUE(wrote(app, command, 2));
    EXPECT_FALSE(panel.visible());
    app.advance(200);
    app.tapName("Film");
    EXPECT_TRUE(wrote(app, command, 2));

    // The reported 2 equals Film's id_mode, which makes it the playing source: its tile is
    // selected and its panel opens 10 from the right edge. Another tap then has nothing to ask
    // for.
    app.report(status, 2);
    app.advance(1100);
    EXPECT_TRUE(app.tile("Film").select);
    EXPECT_TRUE(panel.visible());
    EXPECT_EQ(panel.x(), 1024 - 670 - 10);
    app.tapName("Film");
    EXPECT_THAT(app.takeWrites(), IsEmpty());
    app.report(status, 1);
    EXPECT_FALSE(app.tile("Film").select);

    // A source without a mode of its own would pick the one that has the number 0.
    for (const char* name : {"Radio", "Tuner"}) {
        // The wait outlasts the limit on repeated requests, so an empty list is due to the missing
        // or unreadable id_mode and not to that limit.
        app.advance(1100);
        app.tapName(name);
        EXPECT_THAT(app.takeWrites(), IsEmpty());
    }
}

TEST(TapRules, InPortraitNoSourceIsTappedPastThePanelOfTheOneThatPlays)
{
    PageDriver app(true);
    auto& film = app.group("multimedia_VOSK").function("Film");
    // The source already stands at 2, the id_mode of Music, so Music plays and has its panel open
    // as soon as the page appears.
    const box::Point source = film.point("source", "5.010", 2);
    film.params = writes(source) + shows(source) + box::Params{{"id_mode", 1}};
    app.group("multimedia_VOSK").function("Music", film.params + box::Params{{"id_mode", 2}});
    app.open("multimedia_VOSK");

    // The first tap on Film is stopped by that panel. After the panel is closed the same tap gets
    // through and writes Film's 1.
    app.tapName("Film");
    EXPECT_THAT(app.takeWrites(), IsEmpty());
    app.tap(app.find("mcBtnClose"));
    app.tapName("Film");
    EXPECT_TRUE(wrote(app, source, 1));
}

// Takes the place of the login dialog in Globals as soon as it is constructed and counts the
// questions instead of showing them. A test answers through f_close, with true for accepted and
// false for refused.
struct CountingLogin : LoginDialog {
    CountingLogin() { Globals.login = this; }
    void f_open() override { ++asked; }
    int asked = 0;
};

TEST(TapRules, ASceneWithItsOwnPasswordAsksEvenTheIntegrator)
{
    PageDriver app;
    CountingLogin login;
    app.group("scene").function("Secret", {{"password", "4711"}});
    app.group("scene").function("Plain", {{"password", nullptr}});
    app.group("scene").function("Free", {{"SettingsMode", 1}});
    app.group("scene").function("Open", {{"password", ""}});
    app.open("scene");

    // No tile's empty password lets an empty input in.
    app.tapName("Open");
    EXPECT_EQ(login.asked, 1);
    EXPECT_NE(Globals.IntPwd, "");
    login.f_close(false);

    // The count stays at 1: this scene has no password entry, so nothing is asked.
    app.tapName("Free");
    EXPECT_EQ(login.asked, 1);
    Globals.AccessMode = AccessLevel::integrator;
    app.open("scene");
    app.tapName("Secret");
    EXPECT_EQ(login.asked, 2);
    // A refusal costs the integrator the higher access, which falls back to basic, and leaves the
    // tile unselected.
    login.f_close(false);
    EXPECT_EQ(Globals.AccessMode, AccessLevel::basic);
    EXPECT_FALSE(app.tile("Secret").select);

    // The answer comes when the tile that asked has gone.
    app.tapName("Secret");
    app.open("scene");
    login.f_close(true);
    app.tapName("Plain");
    // The third question was Secret's. Plain adds none, so a null password means no password,
    // whereas the empty one of Open does ask.
    EXPECT_EQ(login.asked, 3);
    EXPECT_EQ(Globals.IntPwd, "4711");
    EXPECT_TRUE(app.tile("Plain").select);
}

// Writes down each recorded button step as one line, with the IDs in Globals at the moment of the
// call first. Slider steps are dropped.
struct ListingRecorder : SceneRecorder {
    void setBtnFunction(const QString& ID, bool, LabelType, const QString& label, const QString&, const QString&,
                        const QString& cmd, double) override
    {
        steps << QStringList{Globals.ID_Fonction, Globals.ID_Cmd, ID, label, cmd}.join(u'|');
    }
    void setSliderFunction(const QString&, bool, const QString&, const QString&, const QString&, const QString&,
                           const QString&) override
    {
    }
    QStringList steps;
};

TEST(TapRules, ASceneWithAnAddressWritesItAndIsTheOnlyKindThatCanBeRecorded)
{
    PageDriver app;
    auto& away = app.group("absence").function("Away", {{"value", 5}});
    away.params += writes(away.point("scene", "5.010"));
    app.group("absence").function("Stored", {{"adr_KNX", nullptr}});
    app.open("absence");
    app.tapKey("Away");
    // The line has to be read before wrote() empties the list; it is compared with the recorded
    // step further down.
    const QString line = app.box.writes().value(0);
    EXPECT_TRUE(wrote(app, away["scene"], 5));

    const auto recorder = std::make_shared<ListingRecorder>();
    Globals.SceneFunction = recorder;
    // The mode is set before the page opens, because the tile without an address must appear faded
    // to 0.3.
    Globals.modeRecScene = true;
    app.open("absence");
    EXPECT_EQ(app.tile("Stored").opacity(), 0.3);
    app.tapKey("Stored");
    app.tapName("Away");
    app.tapKey("Away");
    // Three taps leave one step: the key of Away. Its command is the very line that was written
    // live, but this time nothing reaches the box.
    EXPECT_THAT(recorder->steps, ElementsAre(away.ID() + "|0|0|ON|" + line));
    EXPECT_THAT(app.takeWrites(), IsEmpty());
}

TEST(TapRules, AWeatherTileOpensItsWidePanelOnlyInLandscapeAndEveryCameraOfARowOpens)
{
    for (const bool portrait : {false, true}) {
        SCOPED_TRACE(portrait);
        PageDriver app(portrait);
        for (const char* kind : {"Wind_1", "Rain_1", "Temperatur_1", "Wind_2"})
            app.group("weather").function(kind, {{"Cmd_Type", kind}}).panel();
        for (const char* name : {"Door", "Gate"})
            addCamera(app.group("camera"), name, "http://127.0.0.1:1/still.jpg");
        app.open("weather");
        const auto tiles = app.all<PageTile>();
        // An assertion rather than an expectation, since tiles[1] is used next.
        ASSERT_EQ(tiles.size(), 4u);

        // Below the second tile of the first row, where the second row has none.
        app.tap(tiles[1]->toScreen({0, 150}));
        EXPECT_FALSE(app.page->cmd_Function.visible());
        app.tap(tiles[1]->toScreen({}));
        EXPECT_EQ(app.page->cmd_Function.visible(), !portrait);
        // In portrait the tap opens nothing and the ID stays at "-1"; in landscape it becomes that
        // of the tile's first command.
        EXPECT_EQ(Globals.ID_Fonction, portrait ? "-1" : tiles[1]->param_cmd.front()->ID);

        app.open("camera");
        // The ID is copied before the tap, because the tap replaces the row of cameras by the one
        // that was chosen.
        const QString gate = app.all<PageTile>().back()->ID;
        app.tap(app.centreOf(*app.all<PageTile>().back()));
        ASSERT_EQ(app.all<PageTile>().size(), 1u);
        EXPECT_EQ(app.all<PageTile>().front()->ID, gate);
    }
}

} // namespace
} // namespace lumo
