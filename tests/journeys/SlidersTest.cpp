/*
 * Drags and taps the slider controls through a whole simulated app and compares what the box
 * receives and holds with what the screen shows. Time is virtual: it moves when a test advances
 * it, so write times can be compared exactly. Positions are in the control's own coordinates,
 * where 19 units make 10 % on the dimmer and y = 0 is the middle.
 */
#include "controls/colour/myColorCycle.h"
#include "controls/colour/mySlider_H_RGB.h"
#include "controls/sliders/mySliderAC.h"
#include "controls/sliders/mySliderBase.h"
#include "controls/sliders/mySliderBlind.h"
#include "support/AppDriver.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Clears the record last, so that what the box has recorded afterwards comes from the test's own
// gestures and not from opening the panel.
const box::Function& openPanel(AppDriver& app, const QString& place, const QString& category, const QString& name)
{
    app.open(place, category);
    app.tapTile(name);
    app.box.clearRecord();
    return app.box.project().function(place, name);
}

TEST(Sliders, ADimmerWritesEveryFifthOfASecondAndNeverJumpsBackUnderTheFinger)
{
    AppDriver app;
    const box::Function& spots = openPanel(app, "Living room", "light", "Ceiling spots");
    auto& dimmer = app.first<mySliderLight>();
    const qint64 start = Clock::now();

    app.press(*dimmer.part("mcCurseur"));
    for (const double y : {19, 57, 57}) {
        app.moveTo(dimmer.toScreen({50, y}));
        app.advance(200);
    }
    app.box.set(spots["brightness"], 100);
    app.advance(100);
    EXPECT_TRUE(app.shows("20", &dimmer));
    app.moveTo(dimmer.toScreen({50, -57}));
    app.release();
    app.settle();

    std::vector<std::pair<qint64, QString>> writes;
    for (const auto& [at, line] : app.box.line().record()) {
        if (line.startsWith("SE " + spots["brightness"].address))
            writes.emplace_back(at - start, line.right(2));
    }
    // The bytes are shares of 255. The press writes 99, 60 %; y = 19 gives 40 %, sent as 66 at 200
    // ms, and y = 57 gives 20 %, sent as 33 at 400 ms. The repeated position writes nothing.
    EXPECT_THAT(writes, ElementsAre(Pair(0, "99"), Pair(200, "66"), Pair(400, "33"), Pair(700, "CC")));

    // A value from the box is held back for a while after the release: 80 stands for 2999 ms more
    // and gives way to 40 one millisecond later.
    app.box.set(spots["brightness"], 40);
    app.advance(2999);
    EXPECT_TRUE(app.shows("80", &dimmer));
    app.advance(1);
    EXPECT_TRUE(app.shows("40", &dimmer));
    EXPECT_EQ(app.stalePixels(), 0);
}

TEST(Sliders, ABlindAThermostatAndAColourLightEndUpAsTheyWereSet)
{
    AppDriver app;
    const box::Function& window = openPanel(app, "Living room", "blind", "West window");
    auto& blind = app.first<mySliderBlind>();
    app.drag(app.centreOf(*blind.part("mcCurseur")), blind.toScreen({50, -57}), 1000);
    app.advance(30'000);
    // Unlike the dimmer, a blind gets one write for the whole drag. Its scale also runs the other
    // way: y = -57 means 20 here and 80 there.
    EXPECT_EQ(app.box.writes().size(), 1);
    EXPECT_NEAR(app.box.value(window["position status"]), 20, 0.5);
    EXPECT_TRUE(app.shows("20", &blind));

    const box::Function& night = openPanel(app, "Bedroom", "ac", "Floor heating");
    auto& setpoint = app.first<mySliderAC>();
    app.drag(app.centreOf(*setpoint.part("mcCurseur")), setpoint.toScreen({50, 0}));
    app.advance(3000);
    EXPECT_NEAR(app.box.value(night["setpoint"]), 24, 0.02);
    EXPECT_TRUE(app.shows("20.0", &setpoint));

    const box::Function& cove = openPanel(app, "Living room", "light", "Cove light");
    app.tap(app.first<myColorCycle>().toScreen({0, 125}));
    app.advance(3000);
    auto& level = app.first<mySlider_H_RGB>();
    // The tapped hue has no red and equal green and blue. Level -19 is 40 %, hence 0, 40 and 40.
    app.drag(app.centreOf(*level.part("mcCurseur")), level.toScreen({-19, 0}));
    app.advance(3000);
    for (const auto& [channel, percent] : {std::pair{"red", 0}, {"green", 40}, {"blue", 40}})
        EXPECT_NEAR(app.box.value(cove[QString(channel) + " status"]), percent, 1) << channel;
    EXPECT_EQ(app.stalePixels(), 0);
}

} // namespace
} // namespace lumo
