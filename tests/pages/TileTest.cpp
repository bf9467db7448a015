/*
 * Checks what the tiles draw for the values the box reports. A test builds functions, opens their
 * page, sends reports and then reads the parts, texts and tints of the tiles. Two helpers turn
 * drawn parts into something comparable: barEnd gives the end of a light's bar as a number,
 * segments gives a blind's window as a string. The tests of StatusTexts need no page and call the
 * formatting directly.
 */
#include "PageDriver.h"
#include "box/demo/Blinds.h"
#include "box/demo/Heating.h"
#include "box/demo/Information.h"
#include "box/demo/Lights.h"
#include "box/demo/Security.h"
#include "box/demo/Ventilation.h"
#include "pages/tiles/StatusTexts.h"
#include "shell/services/mySymbol.h"

namespace lumo {
namespace {

using testing::ElementsAre;

/// Where the bar ends; NaN while it is hidden.
double barEnd(const myFunction& tile)
{
    // The bar runs from -90 for nothing to 90 for full, so 60 % ends at -90 + 180 * 0.6 = 18. NaN
    // equals no number, so a hidden bar cannot pass a comparison by chance.
    return tile.part("mcStatus")->visible() ? tile.part("mcStatus.mcStatusDisplay")->x() : NaN;
}

// Gives one character for each child of mcStatus, in their order: # for visible and a dot for
// hidden.
QString segments(const myFunction& tile)
{
    QString shown;
    for (const auto& segment : tile.part("mcStatus")->children())
        shown += segment->visible() ? '#' : '.';
    return shown;
}

TEST(LightTile, ItsBarShowsTheLevelOnceItIsKnown)
{
    PageDriver app;
    box::Group& lights = app.group("light");
    const auto& dimmer = addDimmer(lights, "Dimmer", 60);
    const auto& lamp = addSwitch(lights, "Switch", true);
    addColourLight(lights, "Colour", {20, 80, 40});
    addWhiteAndColourStrip(lights, "Strip", {20, 0, 0}, 60);
    // Mute has a status address without a value, so its bar must stay hidden until the first
    // report.
    auto& mute = lights.function("Mute");
    mute.params = shows(mute.point("status", "5.010")) + box::Params{{"statusType", "dimmer"}};
    app.open("light");

    EXPECT_NEAR(barEnd(app.tile("Dimmer")), 18, 0.1);
    EXPECT_EQ(barEnd(app.tile("Switch")), 90);
    // The strongest channel sets the level of a colour light: 80 of {20, 80, 40} gives -90 + 144 =
    // 54. For the strip the white at 60 beats the red at 20 and gives 18.
    EXPECT_NEAR(barEnd(app.tile("Colour")), 54, 0.1);
    EXPECT_NEAR(barEnd(app.tile("Strip")), 18, 0.1);
    EXPECT_FALSE(isNumber(barEnd(app.tile("Mute"))));

    app.report(dimmer["brightness"], 0);
    app.report(lamp["switch"], 0);
    // The raw range of this address ends at 255, which fills the bar to 90. A level of 0 is a
    // known value too, so those bars stay visible and end at -90.
    app.report(mute["status"], 255);
    EXPECT_EQ(barEnd(app.tile("Dimmer")), -90);
    EXPECT_EQ(barEnd(app.tile("Switch")), -90);
    EXPECT_EQ(barEnd(app.tile("Mute")), 90);
    EXPECT_EQ(app.stalePixels(), 0);
}

TEST(BlindTile, ItsSegmentsFillFromEitherEndAndItsSlatTurns)
{
    PageDriver app;
    auto& usual = app.group("blind").function("Usual");
    const box::Point position = usual.point("position", "5.010");
    const box::Point slat = usual.point("slat", "5.010");
    usual.params = box::showsEach({position, slat}) + box::Params{{"Blind_Type", "Slat"}, {"invCmd", 0}};
    // Inverted listens to the same position address, so each report moves both tiles.
    app.group("blind").function("Inverted", box::showsEach({position}) + box::Params{{"invCmd", 1}});
    app.open("blind");

    // Before the first report the two outer segments are lit, a pattern that none of the positions
    // below produces.
    EXPECT_EQ(segments(app.tile("Usual")), "#.....#");
    EXPECT_FALSE(app.tile("Usual").part("mcStatus2.st1")->visible());
    // The values stand on both sides of the outer limits: 4 lights nothing and 5 the first
    // segment, 95 lights six and 96 all seven. Each pair is copied, because the loop reverses the
    // string and the elements of the list are const.
    for (auto [percent, expected] : {std::pair<int, QString>{0, "......."},
                                     {4, "......."},
                                     {5, "#......"},
                                     {50, "####..."},
                                     {95, "######."},
                                     {96, "#######"}}) {
        app.report(position, percent);
        EXPECT_EQ(segments(app.tile("Usual")), expected) << percent;
        // Inverted fills from the other end: at 5 Usual shows "#......" and Inverted "......#".
        std::ranges::reverse(expected);
        EXPECT_EQ(segments(app.tile("Inverted")), expected) << percent;
    }

    // A slat at 50 turns the part by -35. Inverted has no slat address and keeps the part hidden.
    app.report(slat, 50);
    EXPECT_TRUE(app.tile("Usual").part("mcStatus2.st1")->shown());
    EXPECT_EQ(app.tile("Usual").part("mcStatus2")->rotation(), -35);
    EXPECT_FALSE(app.tile("Inverted").part("mcStatus2")->visible());
}

TEST(BlindTile, ItPulsesWhileTheBlindTravelsAndThenRests)
{
    PageDriver app;
    addMakerBlind(app.group("blind_solvaren"), "East", 0, 0);
    app.open("blind_solvaren");
    const myFunction& tile = app.tile("East");
    // The opacity at rest is taken before the blind moves, since the window's fading is measured
    // against it.
    const double window = tile.part("mcStatusFond")->opacity();

    app.tapKey("East", 70);
    app.advance(300);
    EXPECT_LT(tile.part("mcStatus")->opacity(), 0.6);
    // The window fades in step with the segments but keeps its own opacity as a factor, so both
    // must return to their old values at the end.
    EXPECT_DOUBLE_EQ(tile.part("mcStatusFond")->opacity(), window * tile.part("mcStatus")->opacity());

    app.advanceUntil([&] { return !tile.objStatus.BlindMove; });
    EXPECT_EQ(segments(tile), "#######");
    EXPECT_EQ(tile.part("mcStatus")->opacity(), 1);
    EXPECT_EQ(tile.part("mcStatusFond")->opacity(), window);
    // Equal frame counts over two seconds show that the pulse has really stopped and does not go
    // on repainting an unchanged picture.
    const qint64 frames = app.screen().statistics().frames;
    app.advance(2000);
    EXPECT_EQ(app.screen().statistics().frames, frames);
}

TEST(Tiles, HeatingVentilationAndSecurityWriteTheirState)
{
    PageDriver app;
    const auto& heating = addThermostat(app.group("ac"), "Radiator", 20);
    // This function has a unit but no address, so the tile shows the placeholder next to its own
    // unit.
    app.group("ac").function("Silent", {{"unit", "°F"}});
    const auto& fan = addFan(app.group("ventilation"), "Fan", 2);
    addAlarm(app.group("security"), "Armed", true);
    app.group("security").function("Silent");

    app.open("ac");
    app.report(heating["mode status"], 3);
    app.report(heating["setpoint status"], 17.5);
    EXPECT_THAT(app.texts(&app.tile("Radiator")), ElementsAre("Radiator", "17.5", "°C"));
    EXPECT_EQ(app.first<mySymbol>(&app.tile("Radiator")).pictogram(), Pictogram::Night);
    EXPECT_THAT(app.texts(&app.tile("Silent")), ElementsAre("Silent", "--.-", "°F"));

    app.open("ventilation");
    EXPECT_TRUE(app.shows("2", &app.tile("Fan")));
    app.report(fan["stage"], 0);
    EXPECT_TRUE(app.shows("Off", &app.tile("Fan")));

    // The language is switched before the page opens, so that its texts come out in German.
    Globals.setLang("de");
    app.open("security");
    EXPECT_TRUE(app.shows("EIN", &app.tile("Armed")));
    EXPECT_TRUE(app.shows("---", &app.tile("Silent")));
}

TEST(StatusTexts, AMeasurementIsScaledAndCutToItsPrecision)
{
    // All cases start from 9.99. A precision below 1 cuts without rounding, so 0.1 gives 9.9,
    // whereas 10, 0, -1 and unreadable words give a rounded whole number. A "null" factor or
    // offset changes nothing. With factor 2 and offset 1 the result is 20.98, shown as 21.
    const std::pair<ControlParams, const char*> cases[] = {
        {{{"precision", "0.1"}}, "9.9"},
        {{{"precision", "10"}}, "10"},
        {{{"precision", "0"}}, "10"},
        {{{"precision", "-1"}}, "10"},
        {{{"factor", "2"}, {"offset", "1"}, {"precision", "1"}}, "21"},
        {{{"factor", "1000"}, {"offset", "null"}, {"precision", "fine"}}, "9'990"},
        {{{"factor", "null"}, {"precision", "0.001"}}, "9.990"},
    };
    for (const auto& [params, expected] : cases)
        EXPECT_EQ(StatusTexts::measurement(9.99, params), expected);
    // In binary 4.35 * 100 falls just short of 435, and a plain cut would show 434.9.
    EXPECT_EQ(StatusTexts::measurement(4.35, {{"factor", "100"}, {"precision", "0.1"}}), "435.0");
    EXPECT_EQ(StatusTexts::measurement(NaN, {}), "---");
    // The product overflows to infinity, which is shown like a missing value.
    EXPECT_EQ(StatusTexts::measurement(9.99, {{"factor", "1e308"}}), "---");
    // Taken literally, this precision asks for some 320 decimals; the text must stay bounded.
    EXPECT_LT(StatusTexts::measurement(1, {{"precision", "1e-320"}}).size(), 400);
}

TEST(InfoTile, ATriggerColoursThePlateByTheRawValue)
{
    PageDriver app;
    box::Group& group = app.group("info");
    auto& wind = addReading(group, "Above", {"5.010", 30, "m/s"});
    // The raw 30 reaches the limit of 30 although the factor makes the tile show 3. Comparing the
    // shown number would never turn the plate red here.
    wind.params += {{"trigger", 1}, {"triggerValue", 30}, {"factor", 0.1}};
    // The sums copy the parameters with the trigger already in them, so these tiles follow the
    // same address as Above and differ in one entry.
    group.function("Below", wind.params + box::Params{{"triggerType", "Inv"}});
    group.function("No limit", wind.params + box::Params{{"triggerValue", ""}});
    group.function("No value", {{"Cmd_Type", "value"}, {"trigger", 1}, {"triggerValue", 30}});
    auto& door = addContact(group, "Door", true, "Ajar", "Shut");
    door.params["trigger"] = 1;
    group.function("Lock", door.params + box::Params{{"triggerType", "Inv"}});
    app.open("info");
    const auto plates = [&] {
        QString colours;
        for (const myFunction* tile : app.all<myFunction>()) {
            const Rgb tint = tile->part("mcFondStatus")->tint().value();
            colours += tint == codeCouleur.c_rouge ? 'R' : tint == codeCouleur.c_vert ? 'G' : '-';
        }
        return colours;
    };

    // One letter per tile in the order they were added. Reaching the limit gives red, Inv swaps
    // the colours, and a missing limit or value leaves the plate neutral.
    EXPECT_EQ(plates(), "RG--RG");
    EXPECT_THAT(app.texts(&app.tile("Above")), ElementsAre("Above", "3", "m/s"));
    EXPECT_THAT(app.texts(&app.tile("Door")), ElementsAre("Door", "Ajar"));
    app.tapName("No value");
    EXPECT_EQ(plates(), "RG--RG");
    app.report(wind["value"], 29);
    app.report(door["value"], 0);
    // A raw 29 is below the limit and the door now reports 0, so each coloured pair swaps.
    EXPECT_EQ(plates(), "GR--GR");
}

TEST(InfoTile, ShowsTimesAndDatesAndOffersNoGraphOfThem)
{
    PageDriver app;
    auto& time = app.group("info").function("Time", {{"Cmd_Type", "time"}});
    time.params += shows(time.point("value", "10.001"));
    auto& date = app.group("info").function("Date", {{"Cmd_Type", "date"}});
    date.params += shows(date.point("value", "11.001"));
    app.open("info");
    EXPECT_THAT(app.texts(&app.find("tiles")), ElementsAre("Time", "---", "Date", "---"));

    // The hour sits in the third byte and the minutes in the second. The date below packs day,
    // month and a two-digit year the same way, so 24 becomes 2024.
    app.report(time["value"], 7 << 16 | 5 << 8);
    app.report(date["value"], 3 << 16 | 11 << 8 | 24);
    EXPECT_THAT(app.texts(&app.find("tiles")), ElementsAre("Time", "7:05", "Date", "3.11.2024"));
    app.tapKey("Date");
    EXPECT_FALSE(app.page->cmd_Function.visible());
}

} // namespace
} // namespace lumo
