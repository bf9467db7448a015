/*
 * Checks the navigation panel from the outside: what a tap hands over, which rows and buttons are
 * highlighted, and how the list scrolls. A row stands for a room and carries the buttons of its
 * own categories; the general buttons of a floor stand for one category type across its rooms.
 * Taps go out as recorded hand-overs, while setNav() and setCategorie() follow a choice made
 * elsewhere and hand over nothing.
 */
#include "NavigationDriver.h"
#include "box/project/CategoryKinds.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

using Choices = std::vector<NavigationDriver::Choice>;

/// A ground floor with two rooms, and above it a floor with more rooms than the list can show.
box::Project house()
{
    box::Project project;
    // The lounge's "ac" is not in this list, which decides what is gathered for a floor.
    project.categoryOrder = {"blind", "light", "camera", "scene"};
    box::Place& building = project.building("House");
    building.category("light");
    building.category("camera");

    box::Place& upstairs = building.floor("Upstairs", "1");
    for (int number = 0; number < 20; ++number)
        upstairs.room(QString("Room %1").arg(number)).category("light");

    box::Place& ground = building.groundFloor("Ground", "GF");
    ground.room("Hall").category("light");
    box::Place& lounge = ground.room("Lounge", "L1");
    for (const char* type : {"light", "blind", "camera", "scene", "ac"})
        lounge.category(type);
    return project;
}

myElemNavigation& row(Driver& app, const QString& room)
{
    return Driver::around<myElemNavigation>(app.text(room));
}

myNavigationFct& button(Driver& app, const QString& type, Node& within)
{
    // The same type can occur in several rows and among the general buttons, so `within` has to
    // narrow the search; the first match is taken.
    for (auto* each : app.all<myNavigationFct>(&within)) {
        if (each->param->c_type == type)
            return *each;
    }
    throw DriverError("No button for " + type);
}

/// The names of the selected rows and the types of the selected buttons.
QStringList selection(Driver& app)
{
    QStringList selected;
    for (const auto* each : app.all<myElemNavigation>()) {
        if (each->select)
            selected << each->nom;
    }
    for (const auto* each : app.all<myNavigationFct>()) {
        // A gathered button and a room's button can share a type, so the gathered one is marked
        // "all".
        if (each->select)
            selected << (each->param->CatGen ? "all " : "") + each->param->c_type;
    }
    return selected;
}

TEST(NavigationPanel, HandsOverWhatIsTappedAndHighlightsOnlyThat)
{
    NavigationDriver app(house());
    app.tap(button(app, "camera", app.panel));
    EXPECT_EQ(app.handedOver(),
              (Choices{{HandOver::page, "HOME", true, app.idOf("House"), app.idOf("House", "camera")}}));
    EXPECT_EQ(selection(app), QStringList{"camera"});

    app.tap("GF");
    app.handedOver();
    app.tap(button(app, "light", row(app, "Lounge")));
    EXPECT_EQ(app.handedOver(),
              (Choices{{HandOver::page, "Lounge", true, app.idOf("Lounge"), app.idOf("Lounge", "light")}}));
    EXPECT_EQ(selection(app), (QStringList{"Lounge", "light"}));

    // The category passed on is that of the first room having it, here the hall's. The 1 is the
    // place in the gathered list: blind 0, light 1, camera 2, scene 3.
    app.tap(button(app, "light", app.find("btn_generaux")));
    EXPECT_EQ(app.handedOver(),
              (Choices{{HandOver::General, "Ground", true, app.idOf("Ground"), app.idOf("Hall", "light"), 1}}));
    EXPECT_EQ(selection(app), QStringList{"all light"});

    // Behind the last icon, and taken before any release because the list fits.
    app.press({1000, Driver::centreOf(app.text("Hall")).y()});
    EXPECT_EQ(app.handedOver(), (Choices{{HandOver::cat, "Hall", true, app.idOf("Hall")}}));
    EXPECT_EQ(selection(app), QStringList{"Hall"});
    app.release();
    EXPECT_EQ(app.stalePixels(), 0);
}

TEST(NavigationPanel, FollowsTheWorkspaceWithoutHandingOver)
{
    NavigationDriver app(house());
    app.panel.setNav(app.idOf("Lounge"));
    Globals.ID_Theme = app.idOf("Lounge", "blind");
    app.panel.setCategorie();
    EXPECT_EQ(selection(app), (QStringList{"Lounge", "blind"}));

    // An unknown place is stored in Globals, but the highlight stays as it was.
    app.panel.setNav("999");
    EXPECT_EQ(Globals.ID_Nav, "999");
    EXPECT_EQ(selection(app), (QStringList{"Lounge", "blind"}));

    // setNav() comes first, as setCategorie() marks a button in the list then shown; 2 is the
    // camera's place in the gathered order.
    app.panel.setNav(app.idOf("Ground"));
    Globals.Theme_Gen_Actif = 2;
    app.panel.setCategorie();
    EXPECT_EQ(selection(app), QStringList{"all camera"});

    // With the suffix ".0" the identifier still leads to the building's home.
    app.panel.setNav(app.idOf("House") + ".0");
    Globals.ID_Theme = app.idOf("House", "light");
    app.panel.setCategorie();
    EXPECT_EQ(selection(app), QStringList{"light"});
    EXPECT_FALSE(app.shows("Ground"));
    EXPECT_EQ(app.handedOver(), Choices{});
}

TEST(NavigationPanel, GathersTheCategoriesOfAFloorByTypeAndLeavesTheRoomsOwnUnmarked)
{
    box::Project project = house();
    // The identifier is read before the project moves into the driver.
    const QString secondLight = project.place("Lounge").addCategory("light", "Spots", 1).ID();
    NavigationDriver app(std::move(project));
    // Set before the tap, because the categories are gathered when the floor opens.
    Globals.catExceptions = {"camera"};
    app.tap("GF");

    // Heating is missing from the project's order of categories.
    QStringList types;
    for (const auto& entry : Globals.themeList)
        types << entry->c_type;
    ASSERT_EQ(types, (QStringList{"blind", "light", "scene"}));
    const ThemeRecord& lights = *Globals.themeList[1];
    // One gathered record holds an identifier for each light and, at the same index, the name of
    // its room, so the lounge appears twice.
    EXPECT_EQ(lights.ID_list, (QStringList{app.idOf("Hall", "light"), app.idOf("Lounge", "light"), secondLight}));
    EXPECT_EQ(lights.name_list, (QStringList{"Hall", "L1 Lounge", "L1 Lounge"}));
    EXPECT_FALSE(row(app, "Hall").icons().at(0)->param->CatGen);
    EXPECT_THROW(button(app, "camera", app.panel), DriverError);

    app.tap(app.panel.level.bat_name);
    // Going back to the building's home leaves the gathered list as it was.
    EXPECT_EQ(Globals.themeList.size(), 3);
}

TEST(NavigationPanel, ALongListScrollsWithinItsBoundsAndTellsATapFromADrag)
{
    NavigationDriver app(house());
    app.panel.setNav(app.idOf("Upstairs"));
    const QPointF first = Driver::centreOf(app.text("Room 0"));

    // The list is at its top and cannot go down, yet the drag must not choose a room either.
    app.drag(first, first + QPointF(0, 100));
    EXPECT_EQ(Driver::centreOf(app.text("Room 0")), first);
    app.tap(first - QPointF(110, 0));
    app.drag({600, 660}, {600, 10});
    EXPECT_EQ(app.handedOver(), Choices{});
    const Node& last = row(app, "Room 19");
    // After the long drag the last row ends 20 above the bottom bar, the end of the list's travel.
    EXPECT_NEAR(last.toScreen({0, last.height() + 20}).y(), Globals.stage_height - Globals.barre_bas_h, 0.01);

    // Rows that have gone under the heading take no press there.
    app.tap(QPointF(900, 150));
    // In a list that scrolls a press may become a drag, so the choice waits for the release.
    app.press(app.text("Room 19"));
    EXPECT_EQ(app.handedOver(), Choices{});
    app.release();
    EXPECT_EQ(app.handedOver(), (Choices{{HandOver::cat, "Room 19", true, app.idOf("Room 19")}}));

    // The idle return may replace the list under a resting finger.
    app.press(app.text("Room 18"));
    // The hall is on the other floor, so the pressed row is gone when the finger lifts.
    app.panel.setNav(app.idOf("Hall"));
    app.release();
    EXPECT_EQ(app.handedOver(), Choices{});
}

TEST(NavigationPanel, EveryButtonOfAPhonesScrollingHomeViewCanBeTapped)
{
    box::Project project;
    box::Place& building = project.building("House");
    for (const auto& kind : box::categoryKinds())
        building.category(kind.type);
    building.addCategory("light", "More", 1);
    NavigationDriver app(std::move(project), Display::phone);

    const auto buttons = app.all<myNavigationFct>();
    EXPECT_DOUBLE_EQ(Driver::centreOf(*buttons[2]).x(), 320);
    // first(6) needs at least six buttons; with fewer its behaviour is undefined.
    for (const auto* each : std::span(buttons).first(6)) {
        app.press(*each);
        ASSERT_EQ(app.handedOver(), Choices{}) << "the list is meant to scroll";
        app.release();
        EXPECT_EQ(app.handedOver().at(0).ID_Theme, each->ID_cat);
    }
}

TEST(NavigationPanel, WhatCannotBeRecordedIsDimmedAndDeadUntilTheRecordingEnds)
{
    NavigationDriver app(house());
    Globals.modeRecScene = true;
    app.panel.setNav(app.idOf("House"));
    app.tap(button(app, "camera", app.panel));
    app.panel.setNav(app.idOf("Ground"));
    app.tap(button(app, "scene", app.find("btn_generaux")));
    EXPECT_EQ(app.handedOver(), Choices{});
    // A dimmed icon in a row lets the tap through to the row, which opens the room.
    app.tap(button(app, "camera", row(app, "Lounge")));
    EXPECT_EQ(app.handedOver(), (Choices{{HandOver::cat, "Lounge", true, app.idOf("Lounge")}}));

    // A timer may play scenes.
    Globals.Scene_Type = SceneType::timer;
    // The buttons take the scene type into account when the list is built, so it is set
    // beforehand.
    app.panel.setNav(app.idOf("Ground"));
    EXPECT_EQ(button(app, "scene", app.panel).opacity(), 1);
    EXPECT_EQ(button(app, "camera", app.panel).opacity(), 0.2);

    Globals.modeRecScene = false;
    app.panel.setModeScene();
    for (const auto* each : app.all<myNavigationFct>())
        EXPECT_TRUE(each->enabled());
}

TEST(NavigationPanel, FacesShowAtThePaintersStrength)
{
    Driver app;
    Globals.paramVisu = std::make_shared<paramVisu_AIR>();
    // On black a face shows as its colour times its strength: a channel of 255 reads 89 at 0.35
    // and about 26 at 0.1. The black is placed first so that it lies behind.
    app.place<Shape>({}, QRectF(0, 0, 1024, 768), Rgb{0});
    auto& icon = app.place<myNavigationFct>({100, 100}, std::make_shared<ThemeRecord>("Light", "light", "7"));
    auto& room = app.place<myElemNavigation>({100, 300}, "Hall", "8");
    // Left of the pictogram and of the name, clear of the outlines.
    const QPointF onIcon(108, 132), onRoom(108, 323);

    const ColourTheme& theme = codeCouleur;
    const struct {
        State state;
        Rgb colour;
        double alpha;
    } cases[] = {{State::select, theme.c_blanc, 0.35}, {State::unselect, theme.gris_6, 0.1}};
    for (const auto& [state, colour, alpha] : cases) {
        SCOPED_TRACE(static_cast<int>(state));
        icon.setColor(state);
        room.setColor(state);
        for (const QPointF point : {onIcon, onRoom}) {
            const Rgb shown = app.pixel(point);
            EXPECT_NEAR(qRed(shown), qRed(colour) * alpha, 2);
            EXPECT_NEAR(qGreen(shown), qGreen(colour) * alpha, 2);
            EXPECT_NEAR(qBlue(shown), qBlue(colour) * alpha, 2);
        }
    }
}

TEST(NavigationPanel, ShowsAndHandsOverNothingWithoutABuilding)
{
    NavigationDriver app(house());
    app.reload();
    // Initialising has handed over at least one choice; reading it also empties the list for the
    // checks below.
    EXPECT_EQ(app.handedOver().at(0).typ, HandOver::init);
    app.panel.setNav(app.idOf("Hall"));
    // Taken while the row still exists, to tap the same spot once the panel is empty.
    const QPointF hall = Driver::centreOf(app.text("Hall"));

    app.panel.init({}, Globals.barre_haut_h);
    app.panel.setNav(app.idOf("Hall"));
    app.tap(hall);
    EXPECT_EQ(app.texts(&app.panel), QStringList{});
    EXPECT_EQ(app.handedOver(), Choices{});
}

} // namespace
} // namespace lumo
