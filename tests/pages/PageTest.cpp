/*
 * Tests pages from the layout functions up to the command panel. The layout tests call a builder
 * directly, mostly with tiles of a fixed size, and compare positions or pixels; the page and panel
 * tests describe groups and functions in a project, open a type and check tiles, globals and what
 * reached the box. Since the first open() takes the project away, a test describes its pages
 * beforehand.
 */
#include "PageDriver.h"
#include "box/demo/Lights.h"
#include "box/demo/Panels.h"
#include "controls/PanelGroup.h"
#include "pages/myGroupe.h"
#include "pages/panel/SolvarenLogo.h"

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using P = QPointF;

template <class T>
std::vector<QPointF> positions(Driver& driver)
{
    std::vector<QPointF> all;
    for (const T* node : driver.all<T>())
        all.push_back(node->position());
    return all;
}

// Gives a layout nothing but a size, so the positions checked do not depend on a real tile.
struct BareTile : PageTile {
    explicit BareTile(const QRectF& area) : PageTile(area) {}
    void setColor(State) override {}
    void deleteListener() override {}
};

TEST(PageLayouts, PlaceTheTilesAndTheNextHeader)
{
    using namespace PageLayouts;
    const QRectF function(0, 0, 265, 85), info(0, 0, 530, 60), camera(0, 0, 318, 205);
    // These two have their origin in the centre, so their positions are centres: the first weather
    // tile at 165 begins at 165 - 105 = 60, as a standard tile does.
    const QRectF sky = centredRect(240, 210), meter = centredRect(730, 210);
    // A standard page on the tablet fills two columns: four tiles of 85 take rows at 60 and 145,
    // end at 230, and the next header follows 15 lower at 245. In portrait, the rows of weather
    // and energy tiles stand 140 apart, two thirds of their height of 210.
    const struct {
        Builder* builder;
        QRectF tile;
        bool portrait;
        double axis;
        std::vector<QPointF> tiles;
        QPointF nextHeader;
    } cases[] = {
        {standard, function, false, 297, {{-265, 60}, {0, 60}, {-265, 145}, {0, 145}}, {-265, 245}},
        {standard, function, true, 320, {{-132.5, 60}, {-132.5, 145}}, {-160, 245}},
        {information, info, false, 297, {{-265, 73.5}, {-265, 133.5}}, {-265, 233.5}},
        {sources, function, false, 297, {{-265, 60}, {-265, 145}}, {-235, 245}},
        {sources, function, true, 397.5, {{-265, 60}}, {-235, 160}},
        {weather, sky, false, 403, {{-240, 165}, {0, 165}, {240, 165}, {-240, 375}}, {-365, 500}},
        {weather, sky, true, 320, {{-80, 135}, {80, 135}, {-80, 275}}, {-160, 400}},
        {energy, meter, false, 403, {{0, 165}, {0, 375}}, {-365, 500}},
        {energy, meter, true, 320, {{0, 130}, {0, 270}}, {-160, 430}},
        {cameraGrid, camera, false, 35, {{0, 60}, {318, 60}, {636, 60}, {0, 265}}, {0, 480}},
        {cameraGrid, camera, true, 320, {{0, 60}, {-318, 60}, {0, 265}}, {-160, 480}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        PageDriver app(each.portrait);
        auto& content = app.first<PageContent>();
        // One record repeated serves for all tiles, as the layouts are asked for places only.
        const ElemList<PageRecord> functions(each.tiles.size(), std::make_shared<PageRecord>());
        // The second group is empty; its header shows where the first group ended.
        each.builder(content, {{"A", "1", functions}, {"B", "2", {}}},
                     [&](const PageRecord&) { return std::make_unique<BareTile>(each.tile); });
        EXPECT_EQ(content.x(), each.axis);
        EXPECT_EQ(positions<PageTile>(app), each.tiles);
        EXPECT_EQ(positions<myGroupe>(app).back(), each.nextHeader);
    }
}

TEST(PageLayouts, OnlyTheGreenLineOfTheCameraGridEscapesTheTintOfItsHeader)
{
    using namespace PageLayouts;
    const ColourTheme& theme = codeCouleur;
    // Under the tint a line keeps 0.8 * 0.4 = 0.32 of its colour, the green one its full 0.4.
    const struct {
        Builder* builder;
        bool portrait;
        Rgb colour;
        double alpha;
    } cases[] = {
        {cameraGrid, false, 0x00FF00, 0.4},
        {cameraGrid, true, theme.gris_10, 0.8 * 0.4},
        {standard, false, theme.gris_10, 0.8 * 0.4},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const auto& [builder, portrait, colour, alpha] = each;
        PageDriver app(portrait);
        auto& content = app.first<PageContent>();
        builder(content, {{"A", "1", {}}}, [](const PageRecord&) { return nullptr; });
        const QPointF onLine = app.centreOf(app.find("mcLine", &content));
        // The ground is sampled 4 below the line and mixed with the line's colour: 0 and 255 at
        // 0.4 give 102.
        const Rgb ground = app.pixel(onLine + QPointF(0, 4));
        const Rgb shown = app.pixel(onLine);
        const auto mix = [&](int below, int above) { return below + (above - below) * alpha; };
        EXPECT_NEAR(qRed(shown), mix(qRed(ground), qRed(colour)), 1);
        EXPECT_NEAR(qGreen(shown), mix(qGreen(ground), qGreen(colour)), 1);
        EXPECT_NEAR(qBlue(shown), mix(qBlue(ground), qBlue(colour)), 1);
    }
}

TEST(PageLayouts, AWeatherFunctionWithoutATileLeavesItsPlaceEmpty)
{
    PageDriver app;
    const auto known = std::make_shared<PageRecord>();
    const auto unknown = std::make_shared<PageRecord>();
    PageLayouts::weather(app.first<PageContent>(), {{"A", "1", {unknown, known, unknown, unknown, known}}},
                         [&](const PageRecord& function) {
                             return &function == known.get() ? std::make_unique<BareTile>(centredRect(240, 200))
                                                             : nullptr;
                         });
    // The second and fifth functions have tiles. In three columns they come to the middle of rows
    // one and two, so the missing ones were counted.
    EXPECT_THAT(positions<PageTile>(app), ElementsAre(P(0, 160), P(0, 360)));
}

TEST(Page, TheFirstTileOpensItsPanelOnPagesThatAreOperated)
{
    const QStringList opening = {"light",          "command", "automatic",   "multimedia", "timer_2", "blind",
                                 "blind_solvaren", "ac",      "ventilation", "security",   "settings"};
    const QStringList waiting = {"info", "scene", "absence", "presence", "intercom", "multimedia_VOSK"};
    for (const bool portrait : {false, true}) {
        PageDriver app(portrait);
        QHash<QString, QString> firstTile;
        for (const QString& type : opening + waiting) {
            // A group without functions comes first: the first tile has to be found beyond it.
            app.group(type, "Empty");
            firstTile[type] = app.group(type).function("First").ID();
            app.group(type).function("Second");
        }
        for (const QString& type : opening + waiting) {
            SCOPED_TRACE(type.toStdString());
            app.open(type);
            // In portrait the card would cover the page, so no tile opens by itself.
            const bool opens = !portrait && opening.contains(type);
            EXPECT_EQ(app.page->cmd_Function.visible(), opens);
            EXPECT_EQ(Globals.ID_Fonction, opens ? firstTile[type] : "-1");
            EXPECT_EQ(std::ranges::count_if(app.all<myFunction>(), &myFunction::select), opens ? 1 : 0);
            EXPECT_EQ(app.all<PageTile>().size(), type == "intercom" ? 0u : 2u);
            EXPECT_EQ(Globals.Scene_Type, type == "timer_2" ? SceneType::timer_2 : SceneType::scene);
            EXPECT_EQ(app.page->part("logo")->visible(), !portrait);
        }
    }
}

TEST(Page, AnUnknownTypeLeavesNothingOfThePageBefore)
{
    PageDriver app;
    addSwitch(app.group("light"), "Lamp", false);
    app.project.categoryOrder << "technic";
    addSwitch(app.home.addCategory("technic", "Technics", 1).group("Pumps"), "Pump", false);
    app.open("light");
    // Taken while the lamp's tile exists, to press the same spot on the next page.
    const QPointF key = app.tile("Lamp").toScreen({230, 40});

    app.open("technic");
    app.tap(key);
    EXPECT_THAT(app.texts(), IsEmpty());
    EXPECT_THAT(app.box.writes(), IsEmpty());
    EXPECT_THAT(app.box.watched(), IsEmpty());
}

TEST(Page, ItScrollsOnlyWhenItIsTooTallAndThenReachesItsLastTile)
{
    PageDriver app;
    // Twelve tiles make six rows and stay put; the thirteenth starts a seventh row and the page
    // scrolls.
    for (int n = 0; n < 12; ++n)
        addSwitch(app.group("light"), "Fits", false);
    for (int n = 0; n < 13; ++n)
        addSwitch(app.group("command"), "Scrolls", false);
    for (const char* name : {"A", "B", "C", "D"})
        app.group("automatic", name);
    addSwitch(app.group("automatic"), "Far down", false);
    const Node& content = app.first<PageContent>();

    app.open("light");
    app.wheel({100, 200}, -3);
    EXPECT_EQ(content.y(), 20);

    app.open("command");
    app.wheel({100, 200}, -3);
    // Three wheel steps of 10 from the start at 20.
    EXPECT_EQ(content.y(), -10);
    app.drag({100, 500}, {100, 10});
    // The end of the travel is 538 - 635 = -97, well short of the 490 dragged.
    EXPECT_EQ(content.y(), 608 - 70 - (40 + 7 * 85));

    app.open("automatic");
    // The new page starts at the top, not at the offset of the last one.
    EXPECT_EQ(content.y(), 20);
    app.drag({100, 500}, {100, 10});
    app.tapKey("Far down");
    EXPECT_EQ(app.box.writes().size(), 1);
}

TEST(CommandPanel, AWideCardShrinksToFitAPhone)
{
    PageDriver app(true);
    myCmd& panel = app.page->cmd_Function;
    // Both widths end at 620, the 640 of the screen less 10 on each side: 670 is scaled by 0.93,
    // 430 by 1.44.
    for (const double width : {670, 430}) {
        panel.initCmd({}, width);
        EXPECT_NEAR(panel.x(), 10, 1e-6);
        EXPECT_NEAR(panel.scaleX() * width, 620, 1e-6);
        // The card covers the page, so its own button is the way back.
        EXPECT_TRUE(panel.part("fond.mcBtnClose")->visible());
    }
}

TEST(CommandPanel, LaysItsPagesSideBySideAndKeepsItsLowerEdgeFreeOfPresses)
{
    PageDriver app;
    auto& pump = app.group("command").function("Pump");
    const box::Params key = writes(pump.point("run", "1.001"), 1);
    auto& first = pump.panel({{"Cmd_Type", "Solvaren"}});
    first.group("btnSimple", 20, 100).control("94x51", 100, 0, key + box::caption("Run"));
    first.group("noSuchGroup");
    first.group("btnSimple").control("56x36", 100, 520, key + box::caption("Too low"));
    pump.panel().group("btnSimple").control("94x51", 100, 100, key + box::caption("Beyond"));
    app.group("command").function("Bare");
    app.open("command");
    const myCmd& panel = app.page->cmd_Function;

    EXPECT_EQ(panel.x(), 584);
    EXPECT_FALSE(panel.part("fond.mcBtnClose")->visible());
    EXPECT_FALSE(panel.part("fond.mcExt2")->visible());
    EXPECT_EQ(Globals.ID_Cmd, first.ID());
    // Of the four groups three are built, as the unknown kind is passed over. They lie 10 lower
    // than given, so 100 becomes 110.
    EXPECT_THAT(positions<PanelGroup>(app), ElementsAre(P(20, 110), P(0, 10), P(0, 10)));
    // The second page of the card lies 410 to the right of the first.
    EXPECT_EQ(app.all<PanelGroup>().back()->parent()->x(), 410);
    EXPECT_EQ(app.all<SolvarenLogo>().size(), 1u);
    // The control at 520 is in the lower edge, where presses are not taken.
    app.tap("Too low");
    EXPECT_THAT(app.box.writes(), IsEmpty());
    app.tap("Run");
    EXPECT_EQ(app.box.writes().size(), 1);

    // A function without a panel still opens the card, but empty.
    app.tapName("Bare");
    EXPECT_TRUE(panel.visible());
    EXPECT_THAT(app.texts(&app.page->cmd_Function), IsEmpty());
}

TEST(CommandPanel, WatchesWhatItsControlsShowOnceEvenWhenTheyAreHidden)
{
    PageDriver app;
    // The first function opens by itself, and open() then clears the record. The meter therefore
    // comes second, so that its watch request falls after the clearing.
    app.group("command").function("First");
    auto& meter = app.group("command").function("Meter");
    const box::Point reading = meter.point("reading", "9.001", 21);
    meter.panel().group("infoGroup").control("Value_1", 0, 0, shows(reading) + box::Params{{"hide", 1}});
    app.open("command");

    app.tapName("Meter");
    EXPECT_THAT(app.box.lines("WE "), ElementsAre("WE " + reading.address));
    EXPECT_THAT(app.texts(&app.page->cmd_Function), IsEmpty());
}

} // namespace
} // namespace lumo
