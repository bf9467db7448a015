/*
 * Uses the pages as a resident would and checks the tiles against what the box received, watches
 * and holds. Tests read the bars as pixels and take addresses from the project, so a tile counts
 * as lit only if the value made its way from the box to the screen. Several tests change the line
 * or the touch on purpose, with faults, scrolls and cancelled presses, and one feeds the pages
 * values that make no sense.
 */
#include "box/demo/Lights.h"
#include "controls/buttons/myBtnCmd.h"
#include "pages/myGroupe.h"
#include "pages/panel/myCmd.h"
#include "pages/tiles/myFunction.h"
#include "support/AppDriver.h"

namespace lumo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Whether the bar of a light tile is drawn at this share of its length.
bool barReaches(AppDriver& app, const QString& name, double share)
{
    const PageTile& tile = app.tile(name);
    // The bar is 180 long and centred on zero: a share of 0.35 lies at -27 and 0.45 at -9. A pixel
    // in the card's own colour means that the bar does not reach there.
    const QPointF besideTheTrack(180 * share - 90, 2.3);
    return app.pixel(tile.part("mcStatus")->toScreen(besideTheTrack)) != tile.part("mcFond")->tint();
}

QStringList headers(AppDriver& app)
{
    QStringList titles;
    for (myGroupe* header : app.all<myGroupe>())
        titles << app.texts(header);
    return titles;
}

TEST(Pages, ATapWritesAndOnlyTheHousesAnswerLightsTheTile)
{
    AppDriver app;
    const box::Function& chandelier = app.box.project().function("Living room", "Chandelier");
    app.open("Living room", "light");
    EXPECT_TRUE(barReaches(app, "Wall lights", 0.35));
    EXPECT_FALSE(barReaches(app, "Wall lights", 0.45));

    // The box still records the write, but no status comes back from the bus. The tile must
    // therefore stay dark instead of trusting its own tap.
    app.box.line().setFault(box::LineFault::DeadBus);
    app.tapTileKey("Chandelier");
    EXPECT_THAT(app.box.writes(), ElementsAre("SE " + chandelier["switch"].address + "=1"));
    EXPECT_FALSE(barReaches(app, "Chandelier", 0.9));

    app.box.line().setFault(box::LineFault::None);
    app.tapTileKey("Chandelier");
    EXPECT_TRUE(barReaches(app, "Chandelier", 0.9));
    app.tap(app.text("OFF", &app.first<myCmd>()));
    EXPECT_FALSE(barReaches(app, "Chandelier", 0.9));
    EXPECT_EQ(app.stalePixels(), 0);
}

TEST(Pages, TheBoxWatchesWhatTheOpenPageShowsAndNothingElse)
{
    AppDriver app;
    const auto statusOf = [&](const char* name, const char* role) {
        return app.box.project().function("Living room", name)[role].address;
    };
    app.open("Living room", "light");
    // Kept as the reference: none of these addresses may still be watched on the blind page, and
    // the same list must be back when the light page is opened again.
    const QStringList ofTheLights = app.box.watched();
    EXPECT_THAT(ofTheLights, Contains(statusOf("Reading lamp", "brightness status")));

    app.openCategory("blind");
    EXPECT_THAT(app.box.watched(), Contains(statusOf("Terrace door", "position status")));
    EXPECT_THAT(app.box.watched(), Contains(statusOf("Terrace door", "wind alarm")));
    for (const QString& address : ofTheLights)
        EXPECT_THAT(app.box.watched(), Not(Contains(address)));

    // The panel that fades with the old page shares addresses with the new one, and must not take them along.
    app.openCategory("ac");
    app.openCategory("info");
    // Temperature on the info page must follow this value, which the panel of the ac page used as
    // well. If that panel ended the shared watch while fading, the tile would miss the change.
    app.box.set(app.box.project().function("Living room", "Floor heating")["temperature"], 25);
    app.settle();
    EXPECT_TRUE(app.shows("25.0", &app.tile("Temperature")));

    app.openCategory("light");
    EXPECT_EQ(app.box.watched(), ofTheLights);
    EXPECT_THAT(app.box.writes(), IsEmpty());
}

TEST(Pages, AfterAReconnectEveryTileShowsWhatItMissedAndIsLiveAgain)
{
    AppDriver app;
    app.open("Bedroom", "light");
    // Opening and closing panels must not wear the tiles' own watches out.
    const QStringList dimmers = {"Ceiling", "Bedside left", "Bedside right"};
    for (const QString& name : dimmers + dimmers)
        app.tapTile(name);
    const auto dimAll = [&](double percent) {
        for (const QString& name : dimmers)
            app.box.set(app.box.project().function("Bedroom", name)["brightness"], percent);
    };

    app.box.line().setFault(box::LineFault::Refuse);
    // These values change while the app cannot connect, so it has to ask for them once the line is
    // back. The zero further down is set on the open line and only arrives if the watches were
    // registered again.
    dimAll(100);
    app.advance(15'000);
    app.box.line().setFault(box::LineFault::None);
    app.advance(15'000);
    for (const QString& name : dimmers)
        EXPECT_TRUE(barReaches(app, name, 0.9)) << name.toStdString();
    dimAll(0);
    for (const QString& name : dimmers)
        EXPECT_FALSE(barReaches(app, name, 0.1)) << name.toStdString();
}

TEST(Pages, AFloorsPageNamesItsRoomsAndLeavesTheirOwnPagesAlone)
{
    AppDriver app;
    app.open("Cellar", "light");
    EXPECT_THAT(headers(app), ElementsAre("C1 Wine cellar - Lights", "C2 Plant room - Lights"));
    app.tap(*app.all<myFunction>().back()->part("mcSymbol"));
    // The last tile of the floor's page belongs to Plant room, so its key must write to that
    // room's address and not to one of the first room.
    EXPECT_EQ(app.box.value(app.box.project().function("Plant room", "Ceiling")["switch"]), 1);

    app.open("Wine cellar", "light");
    // The floor's page puts code and room in front of the title; a room's own page must not
    // inherit that.
    EXPECT_THAT(headers(app), ElementsAre("Lights"));
}

TEST(Pages, ScrollingOverAKeyNeverSwitches)
{
    AppDriver app;
    app.open("Ground floor", "light");
    const Node& key = *app.tile("Wall lights").part("mcSymbol");
    // Returns how far the page moved with the drag. The key's centre is read anew each time,
    // because the previous gesture may have scrolled it.
    const auto gesture = [&](double travel, int durationMs) {
        const QPointF from = app.centreOf(key);
        app.drag(from, from - QPointF(0, travel), durationMs);
        return from.y() - app.centreOf(key).y();
    };

    // A travel of 16 scrolls without switching, and so does holding still for 600 ms or a press
    // that the system cancels. The travel of 14 below still counts as a tap although the page
    // follows it, so the limit lies between the two.
    EXPECT_EQ(gesture(16, 300), 16);
    EXPECT_EQ(gesture(0, 600), 0);
    app.press(key);
    app.cancelTouch();
    app.advance(100);
    EXPECT_THAT(app.box.writes(), IsEmpty());

    EXPECT_EQ(gesture(14, 300), 14);
    // The write may come after the release, so it is counted only when all has settled.
    app.settle();
    EXPECT_EQ(app.box.writes().size(), 1);
    app.tapTileKey("Pool");
    EXPECT_EQ(app.box.value(app.box.project().function("Terrace", "Pool")["blue status"]), 0);
    EXPECT_EQ(app.stalePixels(), 0);
}

TEST(Pages, OnAPhoneTheKeyOnlySwitchesAndThePanelCoversThePage)
{
    AppDriver app({.profile = DisplayProfile::Phone});
    app.open("Living room", "light");
    app.tapTileKey("Chandelier");
    EXPECT_EQ(app.box.writes().size(), 1);
    EXPECT_THAT(app.all<myCmd>(), IsEmpty());

    // Noted before the panel opens, since the tile is hidden under it afterwards. The same point
    // writes nothing while covered and writes once the panel is closed, which proves that it does
    // lie on a key.
    const QPointF coveredKey = app.centreOf(*app.tile("Ceiling spots").part("mcSymbol"));
    app.tapTile("Chandelier");
    const Node& card = *app.first<myCmd>().part("fond");
    // The card has to fit between 70 and 1046 in height, and within the width of 640.
    EXPECT_TRUE(QRectF(0, 70, 640, 976).contains(card.screenTransform().mapRect(card.contentBounds())));
    app.tap(coveredKey);
    EXPECT_EQ(app.box.writes().size(), 1);

    app.tap(app.find("mcBtnClose"));
    app.tap(coveredKey);
    EXPECT_EQ(app.box.writes().size(), 2);
}

TEST(Pages, AnOpenRemoteScreenIsLaidOutAsItsControllerSaysAndClicksThere)
{
    AppDriver app;
    app.open("Living room", "multimedia");
    app.tapTile("Television");
    myCmd& panel = app.first<myCmd>();
    ASSERT_EQ(app.all<myBtnCmd>(&panel).size(), 10u);
    const auto& source = app.around<myBtnCmd>(app.text("Source", &panel));
    // The controller's coordinates apply to the corner of the visible key, not to the node's
    // origin, so the offset of the touch area is added.
    EXPECT_EQ(source.position() + source.touchArea().topLeft(), QPointF(212, 50));
    EXPECT_EQ(app.around<myBtnCmd>(app.text("OK", &panel)).position(), QPointF(215, 245));

    app.box.clearRecord();
    app.tap("OK");
    ASSERT_EQ(app.box.requests().size(), 1u);
    // The click goes to the controller over HTTP with the control's number in its path, and
    // nothing may be written to the bus.
    EXPECT_TRUE(app.box.requests()[0].path.endsWith("/14/click"));
    EXPECT_THAT(app.box.writes(), IsEmpty());
}

TEST(Pages, NonsenseInTheProjectNeitherCrashesNorWrites)
{
    const QStringList types = {"light",    "blind", "ac",       "ventilation",
                               "security", "info",  "settings", "multimedia_VOSK"};
    // No value at all, an empty text, a word, a number too large for a double, one that fits a
    // double but no integer, and a text far wider than any tile.
    const box::Value nonsense[] = {nullptr, "", "many", "1e999", "-1e300", QString(5000, u'W')};
    box::Project project;
    box::Place& home = project.building("Home");
    // One real dimmer at 50 gives the broken tiles a live status, so that odd factors, offsets and
    // units are actually applied to a value.
    const box::Point status = addDimmer(home.category("command").group(""), "Sound", 50)["brightness status"];
    for (const QString& type : types) {
        for (const box::Value& value : nonsense) {
            box::Params params = {
                {"viewManualCmd", 1}, {"trigger", 1}, {"statusType", "dimmer"}, {"Cmd_Type", "value"}};
            for (const char* key : {"adr_KNX", "DPT_KNX", "unit", "factor", "offset", "precision", "triggerValue",
                                    "id_mode", "Blind_Type", "adr_KNX_blocking", "ID_Control", "ID_Group", "x", "y"})
                params[key] = value;
            auto& tile = home.category(type).group(value.text.value_or("")).function(value.text.value_or(""));
            tile.params = params + shows(status);
            tile.panel(params + box::Params{{"Cmd_Type", "Openremote"}, {"int_ID", value}});
        }
        // A function without any parameters, which is the one added to the number of values when
        // the tiles are counted.
        home.category(type).group("").function("Nothing at all");
    }

    AppDriver app({.project = std::move(project)});
    for (const QString& type : types) {
        app.openCategory(type);
        ASSERT_EQ(app.all<myFunction>().size(), std::size(nonsense) + 1);
        for (myFunction* tile : app.all<myFunction>()) {
            app.reveal(*tile->part("mcZn"));
            app.tap(*tile->part("mcZn2"));
            app.tap(*tile->part("mcTxt"));
            // A tap may or may not have opened a panel, and not all panels show a close button, so
            // both are checked before closing.
            if (!app.all<myCmd>().empty() && app.first<myCmd>().part("fond.mcBtnClose")->visible())
                app.tap(app.find("mcBtnClose"));
        }
    }
    EXPECT_THAT(app.box.writes(), IsEmpty());
}

} // namespace
} // namespace lumo
