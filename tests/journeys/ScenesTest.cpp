/*
 * Drives the whole application through recording, editing and replaying scenes, and checks the
 * lines that reach the test box. openEditorOfReading brings a test to the scene's editor,
 * dragCursor moves a control's cursor, and timedWrites turns the box's record into writes with
 * relative times. What is operated between Add and Close becomes rows of the scene; the tests then
 * compare what the box received, or what the editor lists, with what was done.
 */
#include "box/services/SceneService.h"
#include "controls/PageTile.h"
#include "controls/buttons/myBtnCmd.h"
#include "controls/colour/myColorCycle.h"
#include "controls/sliders/mySliderBase.h"
#include "controls/sliders/mySliderBlind.h"
#include "controls/sliders/mySlider_H_1.h"
#include "pages/panel/myCmd.h"
#include "scenes/editor/myLineScene_V2.h"
#include "support/AppDriver.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Searches below the first Control on screen, so the page with that control must be open before
// the call. The 200 ms at the end let the control act on the drag before the next step.
template <class Control>
void dragCursor(AppDriver& app, QPointF by)
{
    const QPointF cursor = app.centreOf(app.find("mcCurseur", &app.first<Control>()));
    app.drag(cursor, cursor + by);
    app.advance(200);
}

/// Logs in as integrator on the way, as the living room's reading scene asks.
void openEditorOfReading(AppDriver& app)
{
    app.open("Living room", "scene");
    app.tapTile("Reading");
    app.tap(app.find("btnTxt"));
    app.type(Globals.IntPwd);
    app.key(Qt::Key_Return);
    app.advance(200);
}

/// Each write, with the milliseconds since the first.
std::vector<std::pair<QString, qint64>> timedWrites(box::Box& box)
{
    // start stays empty until the first SE line, so lines before it do not shift the times: writes
    // at 1500 and 1700 come out as 0 and 200.
    std::vector<std::pair<QString, qint64>> writes;
    std::optional<qint64> start;
    for (const box::ReceivedLine& line : box.line().record()) {
        if (line.text.startsWith("SE ")) {
            start = start.value_or(line.at);
            writes.emplace_back(line.text, line.at - *start);
        }
    }
    return writes;
}

TEST(Scenes, WhatIsRecordedInTwoRoomsPlaysAfterARestart)
{
    AppDriver app;
    const auto write = [&](const char* room, const char* function, const char* role, const char* hex) {
        return "SE " + app.box.project().function(room, function)[role].address + '=' + hex;
    };
    openEditorOfReading(app);
    app.tap("Clear");
    app.tap("Add");

    app.open("Kitchen", "light");
    dragCursor<mySliderLight>(app, {0, -400});
    app.tapTile("Worktop");
    app.tap(app.text("OFF"));
    app.open("Living room", "blind");
    app.tapTile("Terrace door");
    dragCursor<mySliderBlind>(app, {0, 300});
    // While recording, the slider, the switch and the blind send nothing to the box.
    EXPECT_THAT(app.box.writes(), IsEmpty());
    app.openCategory("light");
    app.tapTile("Cove light");
    dragCursor<myColorCycle>(app, {-80, 40});
    ASSERT_FALSE(app.box.writes().isEmpty());
    // The colour drag does reach the box, and its last line becomes the expected value, so the
    // test need not compute the colour itself.
    const QString colour = app.box.writes().last();
    app.tap("Close");

    // The list holds the three lights and then the blind; each press moves a row and those after it.
    app.tap(*app.all<myLineScene_V2>().at(1));
    app.tap("Shift");
    // Each pass presses for the row selected before it and then selects the next, hence the last
    // press after the loop. Rows 1 to 3 move first, then 2 and 3, then 3 alone, which gives 200,
    // 400 and 600 ms.
    for (const size_t row : {2, 3}) {
        app.press(app.text("+"));
        app.release();
        app.tap(*app.all<myLineScene_V2>().at(row));
    }
    app.press(app.text("+"));
    app.release();
    app.tap("Save");

    app.restart();
    app.open("Living room", "scene");
    app.box.clearRecord();
    app.tapTileKey("Reading");
    app.advance(2000);
    EXPECT_THAT(timedWrites(app.box),
                ElementsAre(std::pair(write("Kitchen", "Ceiling", "brightness", "FF"), 0),
                            std::pair(write("Kitchen", "Worktop", "switch", "0"), 200), std::pair(colour, 400),
                            std::pair(write("Living room", "Terrace door", "position", "FF"), 600)));
}

TEST(Scenes, APlayGoesOnToItsEndAfterItsPageIsLeft)
{
    AppDriver app;
    app.open("Living room", "scene");
    app.tapTileKey("Film night");
    app.tapTileKey("Reading");
    app.advance(300);
    EXPECT_THAT(app.texts(&app.tile("Film night")), testing::Contains("0.7"));

    app.open("Kitchen", "light");
    // Makes sure that the play is still under way when its page is left; otherwise the count of
    // ten would prove nothing.
    ASSERT_LT(app.box.writes().size(), 10);
    app.advance(4000);
    EXPECT_EQ(app.box.writes().size(), 10);
    EXPECT_EQ(timedWrites(app.box).back().second, 3000);
}

TEST(Scenes, ThePanelThatThePlayingSourceOpensRecordsUnderThatSource)
{
    AppDriver app;
    openEditorOfReading(app);
    app.tap("Add");

    // Nobody taps a tile here: the source that is playing opens its panel when its status comes.
    app.open("Home cinema", "multimedia_VOSK");
    ASSERT_EQ(app.first<myCmd>().ID, app.box.project().function("Home cinema", "Film").panels.front().ID());
    app.tap(*app.all<myBtnCmd>(&app.first<myCmd>()).front());
    dragCursor<mySlider_H_1>(app, {120, 0});
    app.tap("Close");
    EXPECT_EQ(app.texts().count("Sources | Film"), 2);
}

} // namespace
} // namespace lumo
