/*
 * Takes a new user from empty storage through the settings and the first synchronization to a
 * switched lamp, and then visits places of different kinds on both display profiles. Input goes
 * through the driver's taps and fills, and results are read from the screen, Globals and the box's
 * record.
 */
#include "controls/PageTile.h"
#include "support/AppDriver.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using Side = AppDriver::Side;

TEST(FirstStart, ANewOwnerGetsFromEmptyStorageToALampByTouchAndKeys)
{
    AppDriver app({.provisioned = false});
    ASSERT_EQ(app.side(), Side::settings);
    EXPECT_FALSE(Globals.btnNav->shown());
    EXPECT_TRUE(app.shows("1. - ") && app.shows("192.168.1.20") && app.shows("80"));

    app.fill(app.find("mcZn1"), app.box.host);
    app.fill(app.find("mcZn2"), QString::number(app.box.httpPort()));
    app.fill(app.find("mcZn3"), "demo");
    app.fill(app.find("mcZn4"), "demo");
    app.tap("start the synchronization");
    app.text("synchronization OK");
    // The last digit of the seconds is left open, since the synchronization itself takes a moment.
    EXPECT_THAT(app.texts().filter("12.3.2025  10:30:0"), testing::SizeIs(1));
    EXPECT_TRUE(Globals.btnNav->shown());
    EXPECT_TRUE(app.box.lines().isEmpty());

    app.tap(app.find("mcZn8"));
    for (const char* place : {"Villa", "Ground floor", "Kitchen"})
        app.tap(place);
    app.tap(app.find("mcZnClose"));
    app.leaveSettings();
    ASSERT_EQ(app.side(), Side::workspace);
    EXPECT_EQ(app.title(), "Kitchen");

    app.open("Living room", "light");
    app.tapTileKey("Ceiling spots");
    EXPECT_EQ(app.box.writes().size(), 1);
    EXPECT_EQ(app.stalePixels(), 0);

    app.restart();
    // The last page opened was the living room's, so "Kitchen" shows that the chosen home page was
    // stored.
    EXPECT_EQ(app.title(), "Kitchen");
}

TEST(FirstStart, PlacesOfEveryKindAndTheEndOfALongPageCanBeReached)
{
    for (const auto profile : {DisplayProfile::Tablet, DisplayProfile::Phone}) {
        AppDriver app({.profile = profile});
        for (const char* place : {"Sauna", "Guest house", "Attic", "Plant room", "Terrace"}) {
            app.goTo(place);
            EXPECT_EQ(app.side(), Side::workspace);
            EXPECT_EQ(Globals.ID_Nav, app.box.project().place(place).ID()) << place;
        }
        app.open("Ground floor", "light");
        const PageTile* last = app.all<PageTile>().back();
        // The last tile lies at the end of the long page, so it has to be brought into view before
        // it can be tapped.
        app.tapTile(last->nom);
        EXPECT_EQ(Globals.ID_Fonction, last->ID);
    }
}

} // namespace
} // namespace lumo
