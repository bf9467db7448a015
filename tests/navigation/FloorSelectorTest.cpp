/*
 * Loads projects into the navigation panel, taps its floor selector and compares three results:
 * the label column written out as text, the hand-overs that reached the panel's callback, and the
 * picture and captions of the top bar's button. Paging moves the labels and hands over nothing,
 * while tapping a floor or stepping to another building hands over a choice. handedOver() empties
 * the list, so a check counts from the previous one.
 */
#include "NavigationDriver.h"
#include "box/demo/DemoHouse.h"

namespace lumo {
namespace {

using Picture = PlaceLogo::Picture;
using Choices = std::vector<NavigationDriver::Choice>;

/// Floors 11 to -3, each named and labelled by its number.
box::Project tower()
{
    box::Project project;
    box::Place& building = project.building("Tower");
    for (int number = 11; number >= -3; --number) {
        const QString code = QString::number(number);
        // Floor 0 is made through groundFloor(), so that the numbers below it count as lower
        // floors.
        box::Place& floor = number == 0 ? building.groundFloor("Floor 0", code) : building.floor("Floor " + code, code);
        floor.room("Room " + code);
    }
    return project;
}

/// The label column from tile 0 to tile 9: "." for a hidden tile, the arrows as "^" and "v", the highlight in brackets.
QString column(NavigationDriver& app)
{
    const Node& selector = app.panel.level;
    QStringList tiles;
    for (int tile = 0; tile < 10; ++tile) {
        const auto& label = dynamic_cast<SelectorLabel&>(*selector.part("n" + std::to_string(tile)));
        const auto& plate = dynamic_cast<FloorPlate&>(*selector.part("mcAffN" + std::to_string(tile)));
        EXPECT_EQ(plate.visible(), label.visible());
        tiles << (label.visible() ? QString(plate.mcFond.opacity() == 0.5 ? "[%1]" : "%1").arg(label.texte.text())
                                  : ".");
    }
    // The arrows stand in the places of tiles 1 and 9, so they are written after the labels and
    // replace what those gave.
    if (selector.part("n_up")->visible())
        tiles[1] = "^";
    if (selector.part("n_down")->visible())
        tiles[9] = "v";
    return tiles.join(' ');
}

TEST(FloorSelector, PagesThroughATallBuildingWithoutTellingThePanel)
{
    // Fifteen floors fall into pages of seven: 11 to 5, 4 to -2, and -3 alone. Coming back to the
    // middle page leaves floor 2 without its highlight, although the panel still shows that floor.
    NavigationDriver app(tower());
    app.tap("2");
    EXPECT_EQ(column(app), ". ^ 4 3 [2] 1 0 -1 -2 v");
    app.handedOver();

    app.tap(app.find("n_up"));
    EXPECT_EQ(column(app), ". . 11 10 9 8 7 6 5 v");
    app.tap(app.find("n_down"));
    EXPECT_EQ(column(app), ". ^ 4 3 2 1 0 -1 -2 v");
    app.tap(app.find("n_down"));
    EXPECT_EQ(column(app), ". ^ -3 . . . . . . .");

    EXPECT_EQ(app.handedOver(), Choices{});
    EXPECT_TRUE(app.shows("Floor 2"));
    EXPECT_EQ(app.stalePixels(), 0);
}

TEST(FloorSelector, OpensOnThePageOfTheHomePageAndShowsItsFloorOnTheTopBar)
{
    // A room opens the page of its floor; floors 5 and 4 are the last and the first of
    // neighbouring pages. The building itself opens the page with the ground floor, with no
    // highlight and no rows.
    const struct {
        const char* home;
        const char* column;
        Picture picture;
        QStringList captions;
    } cases[] = {
        {"Room 11", ". . [11] 10 9 8 7 6 5 v", Picture::upperFloor, {"11"}},
        {"Floor 7", ". . 11 10 9 8 [7] 6 5 v", Picture::upperFloor, {"7"}},
        {"Floor 5", ". . 11 10 9 8 7 6 [5] v", Picture::upperFloor, {"5"}},
        {"Floor 4", ". ^ [4] 3 2 1 0 -1 -2 v", Picture::upperFloor, {"4"}},
        {"Room 0", ". ^ 4 3 2 1 [0] -1 -2 v", Picture::groundFloor, {"0"}},
        {"Floor -2", ". ^ 4 3 2 1 0 -1 [-2] v", Picture::lowerFloor, {"-2"}},
        {"Room -3", ". ^ [-3] . . . . . . .", Picture::lowerFloor, {"-3"}},
        {"Tower", ". ^ 4 3 2 1 0 -1 -2 v", Picture::home, {}},
    };
    NavigationDriver app(tower());
    for (const auto& each : cases) {
        SCOPED_TRACE(each.home);
        Globals.Homepage_ID = app.idOf(each.home);
        app.reload();
        EXPECT_EQ(column(app), each.column);
        EXPECT_EQ(app.button.mcLogo.picture(), each.picture);
        EXPECT_EQ(app.texts(&app.button), each.captions);
        // A floor gives one caption and has one room, the building gives neither, so one number
        // serves for both.
        EXPECT_EQ(app.all<myElemNavigation>().size(), each.captions.size());
    }
}

TEST(FloorSelector, StepsFromBuildingToBuilding)
{
    NavigationDriver app(box::demoHouse());
    myNavNiveau& selector = app.panel.level;
    EXPECT_FALSE(selector.bat_down.visible());

    app.tap(selector.bat_up);
    EXPECT_EQ(app.handedOver(), (Choices{{HandOver::Categorie, "HOME", false, app.idOf("Guest house")}}));
    // The ground floor stands on tile 6 in both buildings, so a level does not change its place
    // when stepping.
    EXPECT_EQ(column(app), ". . . . . 1 GF . . .");
    EXPECT_FALSE(selector.bat_up.visible());
    EXPECT_EQ(app.button.mcLogo.picture(), Picture::siteHome);
    EXPECT_EQ(app.texts(&app.button), QStringList{"Guests"});

    app.tap(app.text("GF", &selector));
    EXPECT_EQ(app.handedOver(), (Choices{{HandOver::General_Cat, "Garden level", false, app.idOf("Garden level")}}));
    EXPECT_EQ(app.button.mcLogo.picture(), Picture::siteGroundFloor);
    // On a floor the button carries the building's full name beside the floor's code; at the
    // building's home it shows the short "Guests".
    EXPECT_EQ(app.texts(&app.button), (QStringList{"Guest house", "GF"}));

    app.tap(selector.bat_name);
    EXPECT_EQ(app.handedOver(), (Choices{{HandOver::Categorie, "HOME", false, app.idOf("Guest house")}}));
    app.tap(selector.bat_down);
    EXPECT_EQ(column(app), ". . . . 2 1 GF -1 -2 .");
    // It has no short code.
    EXPECT_EQ(app.texts(&app.button), QStringList{"Villa"});
}

TEST(FloorSelector, EveryPlateOfAFullStackIsOnThePanelAndTakesThePressOnItsFace)
{
    for (const Display display : {Display::tablet, Display::phone}) {
        // Built anew for each display, since the driver takes the project over.
        box::Project project(box::Navigation::Version1);
        box::Place& building = project.building("Block");
        for (int slot = 0; slot < 10; ++slot)
            building.floor(QString("Slot %1").arg(slot)).room("Room");
        NavigationDriver app(std::move(project), display);

        for (int slot = 0; slot < 10; ++slot) {
            const Node& plate = app.find("mcAffN" + std::to_string(slot));
            const QRectF seen = plate.parent()->screenTransform().mapRect(plate.bounds());
            EXPECT_GE(seen.top(), Globals.barre_haut_h);
            app.tap(plate);
            EXPECT_EQ(app.handedOver().at(0).nom, QString("Slot %1").arg(slot));
        }
    }
}

TEST(FloorSelector, Version1ShowsTheRangeOfInhabitedFloorsAlsoAfterAVersion2Project)
{
    NavigationDriver app(box::demoHouse());
    app.tap("GF");

    box::Project project(box::Navigation::Version1);
    box::Place& house = project.building("House");
    house.floor("Roof").order = 2;
    house.floor("Top").room("Loft");
    house.floor("Empty");
    box::Place& ground = house.floor("Ground");
    ground.order = 6;
    ground.room("Hall");
    app.load(std::move(project));
    // The range runs from the topmost floor with a room, Top on tile 3, to Ground on tile 6, and
    // is numbered upwards from 0. Roof on slot 2 has no room and falls outside; Empty has none
    // either but lies between and stays.
    EXPECT_EQ(column(app), ". . . 3 2 1 0 . . .");
    EXPECT_TRUE(app.all<SelectorArrow>().empty());

    app.tap("2");
    EXPECT_EQ(app.handedOver(), (Choices{{HandOver::General_Cat, "Empty", false, app.idOf("Empty")}}));

    // No floor has this slot.
    Globals.ID_Theme = "7";
    app.tap("1");
    EXPECT_EQ(column(app), ". . . 3 2 [1] 0 . . .");
    // A gap in the range still takes the highlight and clears the chosen category, but there is no
    // floor to hand over.
    EXPECT_EQ(app.handedOver(), Choices{});
    EXPECT_EQ(Globals.ID_Theme, "-1");
    EXPECT_TRUE(app.all<myLabelNiveau>().empty());

    app.tap("HOME");
    EXPECT_EQ(app.handedOver(), (Choices{{HandOver::Categorie, "HOME", false, "0"}}));
    EXPECT_EQ(app.button.mcLogo.picture(), Picture::siteHome);
    EXPECT_EQ(app.texts(&app.button), QStringList{});
}

} // namespace
} // namespace lumo
