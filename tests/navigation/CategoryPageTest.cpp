/*
 * Puts a category page on a screen, presses its tiles, moves the clock and reads back what the
 * page reported. The page's three callbacks append a word to one log, which called() empties, so
 * an expectation covers what happened since the log was last read. Pressing a tile opens it and
 * starts a 60 ms move from the large grid to a strip of icons at the bottom; 59 idle minutes bring
 * the grid back.
 */
#include "NavigationDriver.h"
#include "navigation/myCategoriePage.h"

namespace lumo {
namespace {

using Direction = myCategoriePage::Direction;

constexpr qint64 minute = 60'000;

/// Their identifiers count from 100.
ElemList<ThemeRecord> categories(int count)
{
    ElemList<ThemeRecord> list;
    for (int index = 0; index < count; ++index)
        list.push_back(std::make_shared<ThemeRecord>("Light", "light", QString::number(100 + index)));
    return list;
}

struct PageDriver : DisplayDriver {
    explicit PageDriver(const ElemList<ThemeRecord>& list, Display display = Display::tablet) : DisplayDriver(display)
    {
        page.f_onPress = [this](const auto& record) { calls << "open " + record->ID; };
        page.endMove = [this](Direction direction) { calls << (direction == Direction::small ? "small" : "big"); };
        page.hidePage = [this] { calls << "hide"; };
        page.init(list);
    }

    myCategorie& tile(int index) const { return *page.tiles().at(index); }
    QStringList called() { return std::exchange(calls, {}); }

    // The base constructor has already set the stage size read here. The point is midway between
    // the top bar and the bottom bar.
    myCategoriePage& page = place<myCategoriePage>(
        {Globals.stage_width / 2, (Globals.stage_height - Globals.barre_bas_h + Globals.barre_haut_h) / 2});
    QStringList calls;
};

TEST(CategoryPage, SizesTheGridAndTheStripByTheNumberOfTiles)
{
    // On the tablet 19 tiles take 7 columns, and the width decides: 1024 / 7 = 146.3 is less than
    // the 568 / 3 = 189.3 that three rows allow. A strip tile is 81 wide until the strip would
    // pass 1004: 12 tiles need 972, but 13 would need 1053 and so get 1004 / 13 = 77.2.
    const struct {
        Display display;
        int count, rows, columns;
        double big, small;
    } cases[] = {
        {Display::tablet, 1, 1, 1, 608.0 / 3, 81},
        {Display::tablet, 6, 2, 3, 608.0 / 3, 81},
        {Display::tablet, 12, 3, 4, 568.0 / 3, 81},
        {Display::tablet, 13, 3, 5, 568.0 / 3, 1004.0 / 13},
        {Display::tablet, 19, 3, 7, 1024.0 / 7, 1004.0 / 19},
        {Display::phone, 2, 2, 1, 640.0 / 3, 81},
        {Display::phone, 7, 3, 3, 640.0 / 3, 81},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.count);
        PageDriver app(categories(each.count), each.display);
        EXPECT_NEAR(app.tile(0).width(), each.big, 1e-6);
        EXPECT_NEAR(app.tile(0).x(), -(each.columns - 1) * each.big / 2, 1e-6);
        EXPECT_NEAR(app.tile(each.count - 1).y(), (each.rows - 1) * each.big / 2, 1e-6);

        app.page.setIconSmall();
        const QRectF strip = app.page.elem.bounds();
        EXPECT_NEAR(strip.width(), each.count * each.small, 1e-6);
        EXPECT_NEAR(strip.center().x(), 0, 1e-6);
        EXPECT_NEAR(app.page.toScreen(strip.center()).y(), Globals.stage_height - 40, 1e-6);
    }
}

TEST(CategoryPage, AChosenTileOpensItsPageAndTheGridShrinksIntoTheStrip)
{
    ElemList<ThemeRecord> list = categories(4);
    list[1]->CatGen = true;
    list[1]->CatGen_ID = 3;
    PageDriver app(list);

    app.press(app.tile(1));
    EXPECT_EQ(app.called(), QStringList{"open 101"});
    EXPECT_EQ(Globals.Theme_Gen_Actif, 3);
    app.release();
    // The move lasts 60 ms: a press at 50 ms is dropped, and 10 ms later the page reports "small".
    app.advance(50);
    app.press(app.tile(2));
    app.release();
    EXPECT_EQ(app.called(), QStringList{}) << "the tiles are still on their way";
    app.advance(10);
    EXPECT_EQ(app.called(), QStringList{"small"});
    EXPECT_EQ(app.texts(), QStringList{});

    app.tap(app.tile(2));
    EXPECT_EQ(app.called(), QStringList{"open 102"});
    EXPECT_EQ(Globals.ID_Theme, "102");
    EXPECT_EQ(Globals.Theme_Gen_Actif, -1);
    EXPECT_TRUE(app.tile(2).select);
    EXPECT_FALSE(app.tile(1).select);
    EXPECT_EQ(app.stalePixels(), 0);
}

TEST(CategoryPage, NewTilesDoNotInheritARunningMove)
{
    PageDriver app(categories(4));
    app.press(app.tile(0));
    app.advance(20);
    // Unless init() drops the move begun by the press, the new tiles would shrink and "small"
    // would follow.
    app.page.init(categories(2));
    const QRectF grid = app.page.elem.bounds();
    app.advance(10);
    EXPECT_EQ(app.page.elem.bounds(), grid);
    app.advance(100);
    EXPECT_EQ(app.called(), QStringList{"open 100"});
}

TEST(CategoryPage, AStripWiderThanThePhoneIsDraggedAndStartsAtTheChosenTile)
{
    PageDriver app(categories(12), Display::phone);
    const auto leftOf = [&](int tile) { return Driver::centreOf(app.tile(tile)).x() - 40.5; };
    Globals.ID_Theme = "102";
    app.page.setIconSmall();
    EXPECT_TRUE(app.tile(2).select);
    EXPECT_NEAR(leftOf(2), 0, 1e-6);

    // Tile 2 is at the left edge, so the strip stands at -162. It can go no further than 640 - 972
    // = -332, so the drag of 500 stops there. Even the drag of 11 is no tap, and neither is a
    // finger resting for 500 ms.
    const QPointF start = Driver::centreOf(app.tile(8));
    app.drag(start, start - QPointF(11, 0));
    app.drag(start, start - QPointF(500, 0));
    EXPECT_NEAR(leftOf(11), 640 - 81, 1e-6);
    app.press(app.tile(10));
    app.advance(500);
    app.release();
    EXPECT_EQ(app.called(), QStringList{});

    // At its end the strip does not move, so the finger may.
    const QPointF last = Driver::centreOf(app.tile(11));
    app.drag(last, last - QPointF(20, 0));
    EXPECT_EQ(app.called(), QStringList{"open 111"});
}

TEST(CategoryPage, ReturnsToTheGridAfter59MinutesWithoutARelease)
{
    PageDriver app(categories(3));
    const QRectF grid = app.page.elem.bounds();
    app.tap(app.tile(0));
    Globals.AccessMode = AccessLevel::integrator;
    // Drops "open 100" and the "small" that follows within the tap.
    app.called();

    app.advance(58 * minute);
    app.press({5, 5});
    app.release();
    // The press on an empty spot restarted the count. The 61 ms after this are 1 ms up to the
    // limit and 60 ms for the move back to the grid.
    app.advance(59 * minute - 1);
    EXPECT_EQ(app.called(), QStringList{});
    app.advance(61);
    EXPECT_EQ(app.called(), (QStringList{"hide", "big"}));
    EXPECT_EQ(app.page.elem.bounds(), grid);
    EXPECT_EQ(app.texts().size(), 3);
    EXPECT_FALSE(app.tile(0).select);
    EXPECT_EQ(Globals.ID_Theme, "-1");
    EXPECT_EQ(Globals.AccessMode, AccessLevel::basic);

    app.page.setIconSmall();
    app.page.init(categories(3));
    app.tap(QPointF(5, 5));
    // init() has put the grid back, and from there no return is due, even after two hours.
    app.advance(120 * minute);
    EXPECT_EQ(app.called(), QStringList{});
}

TEST(CategoryPage, ANameKeepsTheSpacingItWasWrittenWithAndANewOneTakesThePaintersSpacing)
{
    PageDriver app(categories(2));
    const auto spacing = [&](int index) {
        return static_cast<const Text*>(app.tile(index).part("mcTxt.texte"))->style().letterSpacing;
    };
    EXPECT_EQ(spacing(0), 1.3);
    app.tap(app.tile(1));
    app.advance(100);
    EXPECT_EQ(spacing(0), 1.3);
    EXPECT_EQ(spacing(1), 1.3);

    // A new language writes the names again, and it is this writing that takes the other spacing.
    Globals.setLang("de");
    EXPECT_EQ(spacing(0), 1.5);
    EXPECT_EQ(spacing(1), 1.5);
}

TEST(CategoryPage, LeavesOutHiddenTypesDimsWhatCannotBeRecordedAndFollowsTheLanguage)
{
    PageDriver app({});
    Globals.catExceptions = {"timer"};
    Globals.modeRecScene = true;
    ElemList<ThemeRecord> list = categories(3);
    list[0]->c_type = "timer";
    list[1]->c_type = "camera";
    app.page.init(list);
    // Tile 0 is now the camera, record 101, because the timer got no tile.
    ASSERT_EQ(app.page.tiles().size(), 2);

    app.tap(app.tile(0));
    EXPECT_EQ(app.tile(0).opacity(), 0.2);
    EXPECT_EQ(app.called(), QStringList{});

    Globals.setLang("de");
    // The text comes from the record's name, not from its type: the camera was also named "Light"
    // and reads the same.
    EXPECT_EQ(app.texts(), (QStringList{"Beleuchtung", "Beleuchtung"}));

    Globals.modeRecScene = false;
    app.page.setModeScene();
    app.tap(app.tile(0));
    EXPECT_EQ(app.called(), (QStringList{"open 101", "small"}));
}

} // namespace
} // namespace lumo
