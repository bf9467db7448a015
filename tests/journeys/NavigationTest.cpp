/*
 * Walks through buildings, floors and rooms and checks the page reached and what the navigation
 * marks as open. Most steps tap what is on the screen; looking up a text, row or tile is itself a
 * check that it is there. The last test covers how category tiles dim while a scene is recorded.
 */
#include "navigation/myCategoriePage.h"
#include "navigation/myNavigation.h"
#include "support/AppDriver.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using Side = AppDriver::Side;
using testing::IsSupersetOf;

myElemNavigation& row(AppDriver& app, const QString& room)
{
    return Driver::around<myElemNavigation>(app.text(room));
}

TEST(Navigation, LeadsThroughBuildingsAndFloorsToARoomAndRemembersWhatIsOpen)
{
    AppDriver app({.homePage = "Kitchen"});
    EXPECT_EQ(app.texts(&app.find("mcLogo", &app.find("barre_haut"))), (QStringList{"Villa", "GF"}));
    app.openNavigation();
    EXPECT_TRUE(row(app, "Kitchen").select);

    app.tap(app.find("bat_up"));
    app.tap(app.find("mcAffN5"));
    // Choosing a building and a floor keeps the navigation open; only the room leads to its page.
    ASSERT_EQ(app.side(), Side::navigation);
    app.tap("Guest room");
    ASSERT_EQ(app.side(), Side::workspace);
    EXPECT_EQ(app.title(), "Guest room");
    EXPECT_THAT(app.texts(), IsSupersetOf({"Guest house", "1", "Light", "Blind"}));

    app.tap("Blind");
    app.openNavigation();
    const auto& icons = row(app, "Guest room").icons();
    // The room's icons follow its categories: index 1 is the blind page opened above, and index 0
    // leads to the light.
    EXPECT_TRUE(icons.at(1)->select);
    app.tap(*icons.at(0));
    EXPECT_TRUE(app.first<myCategorie>().select);
    app.tile(app.box.project().place("Guest room").category("light").groups.front().functions.front().name);
    EXPECT_EQ(app.stalePixels(), 0);
}

TEST(Navigation, InVersion1LeadsToTheLightsOfAWholeFloorAndBackHome)
{
    AppDriver app({.project = box::smallProject()});
    EXPECT_EQ(app.title(), "HOME");
    app.openNavigation();
    EXPECT_EQ(app.texts(&app.first<myNavigation>()), (QStringList{"HOME", "-1", "0", "1"}));

    app.tap("0");
    app.tap(app.first<myNavigationFct>(&app.find("btn_generaux")));
    // The floor's own entry opens a page for the whole floor, so lights of different rooms are
    // expected on it.
    EXPECT_EQ(app.title(), "Downstairs");
    app.tile("Ceiling");
    app.tile("Worktop");

    app.openNavigation();
    app.tap("HOME");
    app.tap(app.first<myNavigationFct>());
    EXPECT_EQ(app.title(), "HOME");
    app.tile("Temperature");
}

TEST(Navigation, TheCategoriesThatARecordingDimsComeBackAtItsEnd)
{
    AppDriver app;
    const auto dimmed = [&] {
        return std::ranges::count_if(app.all<myCategorie>(), [](auto* tile) { return tile->opacity() < 1; });
    };
    Globals.modeRecScene = true;
    app.goTo("Living room");
    // Without this check the zero at the end would also pass if nothing had ever been dimmed.
    EXPECT_GT(dimmed(), 0);

    Globals.modeRecScene = false;
    // The flag is set directly, so the stage has to be told to bring the visible tiles up to date.
    Globals._stage->setModeScene();
    EXPECT_EQ(dimmed(), 0);
}

} // namespace
} // namespace lumo
