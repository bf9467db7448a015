/*
 * Shows one weather tile at a time on a page and compares its texts, rotations and positions with
 * the values a test box reports. openTile() adds a function of the given kind with two points and
 * opens the page; report() then sends a value to either point, and the tile's parts are read by
 * name. Received values pass through the factor and offset of their own point before they are
 * shown.
 */
#include "monitoring/tiles/WeatherKinds.h"
#include "pages/PageDriver.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::UnorderedElementsAre;

class WeatherTile : public testing::Test, public PageDriver {
protected:
    // The points are added to the parameters before the page opens, because the tile is built from
    // them. Both are created for each kind, even if a test reports to just one.
    void openTile(const char* kind, const box::Params& own = {})
    {
        box::Function& function = group("weather").function("", box::Params{{"Cmd_Type", kind}} + own);
        one = function.point("one", "14.000");
        two = function.point("two", "14.000");
        function.params += box::showsEach({one, two});
        open("weather");
    }

    Node& part(const char* path) { return *first<myInfoWeather>().part(path); }
    QString reads(const char* name) { return texts(&part(name)).join(QString()); }

    box::Point one;
    box::Point two;
};

TEST_F(WeatherTile, TheSunGoesRoundTheHouse)
{
    openTile("Sun_Azimuth_1", {{"angle_F", 30}, {"factor", 2}, {"offset", 10}});
    EXPECT_EQ(part("mcSymbolFond1").rotation(), 30);
    EXPECT_FALSE(part("mcStatus").visible());

    report(one, 100.25);
    // 100.25 * 2 + 10 = 210.5, used for the text and the rotation alike.
    EXPECT_EQ(reads("txtValeur"), "210.5");
    EXPECT_EQ(find("mcStatus").rotation(), 210.5);

    // These four bytes are a floating-point NaN, which must hide the sun again and not leave it at
    // its last angle.
    box.setHex(one.address, "7FC00000");
    settle();
    EXPECT_EQ(reads("txtValeur"), "---.-");
    EXPECT_FALSE(part("mcStatus").visible());
}

TEST_F(WeatherTile, TheSunShowsOnlyAboveTheHorizon)
{
    openTile("Sun_Elevation_1");
    // Both 0 and 90 still count as visible. The rotation follows the value even while the sun is
    // hidden.
    for (const auto& [degrees, shown] : {std::pair{0, true}, {91, false}, {90, true}, {-5, false}}) {
        report(one, degrees);
        EXPECT_EQ(part("mcStatus").visible(), shown) << degrees;
        EXPECT_EQ(part("mcStatus").rotation(), -degrees);
    }
    EXPECT_EQ(reads("txtValeur"), "-5.0");
}

TEST_F(WeatherTile, TheBrightnessPointerJumpsBeyondItsScale)
{
    openTile("Sun_Intensity_2", {{"unit", "klx"}, {"unit_1", "no"}, {"factor", 0.5}, {"factor_1", 9}});
    // The factor 0.5 turns 200 into 100, the end of the scale at 40, with 0 at -40. 201 gives
    // 100.5 and puts the pointer at 80, clear of the scale. factor_1 belongs to the other value
    // and must have no effect.
    for (const auto& [received, x] : {std::pair{0, -40}, {200, 40}, {201, 80}, {50, -20}}) {
        report(one, received);
        EXPECT_EQ(find("mcSymbolFond.mcStatus").x(), x) << received;
    }
    EXPECT_THAT(texts(&first<myInfoWeather>()), UnorderedElementsAre("Intensity", "25.0", "klx"));
}

TEST_F(WeatherTile, SpeedAndDirectionOfTheWindHaveFactorsAndUnitsOfTheirOwn)
{
    // The speed takes factor_1, 2.5 * 4 = 10, and not the plain factor 9. The direction takes
    // offset_2, 45 + 180 = 225, and shows "---" until it is received.
    openTile("Wind_1", {{"unit_1", "km/h"}, {"unit_2", "°"}, {"factor", 9}, {"factor_1", 4}, {"offset_2", 180}});
    report(one, 2.5);
    EXPECT_THAT(texts(&first<myInfoWeather>()), UnorderedElementsAre("Wind", "N", "10.0", "km/h", "---", "°"));
    report(two, 45);
    EXPECT_EQ(reads("txtValeur2"), "225");
    EXPECT_EQ(find("mcBousole").rotation(), 225);
    EXPECT_EQ(stalePixels(), 0);
}

TEST_F(WeatherTile, TheThermometerEndsAtItsScaleAndFrostGoesByTheReceivedValue)
{
    struct Case {
        double received;
        const char* text;
        double y;
        bool frost;
    };
    openTile("Temperatur_1", {{"offset", 3}});
    // Text and height use the value with its offset, frost the value as received: 0 reads "3.0"
    // and is still frost, while 2 reads "5.0" and is not.
    for (const auto& [received, text, y, frost] : {Case{-33, "-30.0", 38, true}, Case{47, "50.0", -67, false},
                                                   Case{0, "3.0", -4, true}, Case{2, "5.0", -7, false}}) {
        report(one, received);
        EXPECT_EQ(reads("txtValeur"), text);
        EXPECT_EQ(find("mcSymbolFond.mcStatus").y(), y) << text;
        EXPECT_EQ(part("mcGel").visible(), frost) << text;
    }
}

TEST_F(WeatherTile, TheDropsAreStruckOutUnlessItRains)
{
    openTile("Rain_2", {{"TXT_ON", "Wet"}, {"TXT_OFF", nullptr}});
    // Humidity alone does not say that it rains, so the drops stay struck out.
    report(two, 35);
    EXPECT_TRUE(part("mcStatus").visible());
    report(one, 1);
    EXPECT_FALSE(part("mcStatus").visible());
    EXPECT_THAT(texts(&first<myInfoWeather>()), UnorderedElementsAre("Rain", "Wet", "35", "%"));
    report(one, 0);
    // With TXT_OFF null, the text remains "Wet" after a 0.
    EXPECT_EQ(reads("txtValeur1"), "Wet");
}

TEST_F(WeatherTile, ALongNumberGetsSmallerAndIsNeverCut)
{
    openTile("Wind_2", {{"unit", "km/h"}});
    report(one, 1234567);
    EXPECT_FALSE(text("1'234'567.0").elided());
    // The number must end before its unit begins, and the unit inside the tile.
    EXPECT_LE(part("txtValeur1").bounds().right(), part("txtUnit1").bounds().left());
    EXPECT_LT(part("txtUnit1").bounds().right(), part("mcFond").bounds().right());
}

TEST_F(WeatherTile, AnUnknownKindLeavesItsPlaceEmptyAndAnOwnNameIsNotTranslated)
{
    // "Fog" is the unknown kind. It gives no tile but keeps its slot, so "Gusts" stands in the
    // third slot, 480 to the right, and the last tile begins the next row.
    for (const auto& [name, kind] : {std::pair{"", "Rain_1"}, {"", "Fog"}, {"Gusts", "Wind_2"}, {"", "Wind_1"}})
        group("weather").function(name, {{"Cmd_Type", kind}});
    open("weather");
    // Switched with the page already open: the tile without a name of its own becomes "Vent",
    // while "Gusts" stays.
    Globals.setLang("fr");

    const auto tiles = all<myInfoWeather>();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[1]->position() - tiles[0]->position(), QPointF(480, 0));
    EXPECT_EQ(tiles[2]->position() - tiles[0]->position(), QPointF(0, 200));
    EXPECT_EQ(tiles[1]->nom, "Gusts");
    EXPECT_EQ(tiles[2]->nom, "Vent");
}

} // namespace
} // namespace lumo
