/*
 * Drives the scene editor through the whole app with taps, drags and advanced time, then checks
 * both what the page shows and what the box holds. The fixture opens the living room's scene page;
 * a test fills the stored scene through kept() or edit(), opens its tile and reads the rows back
 * with column(). Edits stay on the page until Save, which is why many tests compare the two sides.
 * Delays are milliseconds in version 2.0 and seconds under an empty version. The final test places
 * rows of the earlier editor by themselves, without the app.
 */
#include "box/demo/Scenes.h"
#include "controls/PageTile.h"
#include "pages/tiles/myFunctionScene.h"
#include "scenes/editor/earlier/myCatScene.h"
#include "scenes/editor/earlier/myLineScene.h"
#include "scenes/editor/myCmdScene.h"
#include "scenes/editor/myLineScene_V2.h"
#include "scenes/model/mySceneFunction.h"
#include "support/AppDriver.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using box::SceneService;
using testing::ElementsAre;
using testing::IsEmpty;

class SceneEditor : public testing::Test {
protected:
    SceneEditor() { app.open("Living room", "scene"); }

    const box::Function& living(const QString& name) { return app.box.project().function("Living room", name); }

    SceneService::Scene& kept(const QString& name = "My scene")
    {
        return app.box.service<SceneService>().scene(SceneService::OfTile, living(name).ID());
    }

    /// Opens a scene that switches on one light of the living room at each delay.
    void edit(const std::vector<double>& delays, const QString& version = "2.0")
    {
        const QStringList lights = {"Ceiling spots", "Chandelier", "Floor lamp", "Wall lights"};
        kept() = {.version = version};
        // The count of steps already stored picks the light, so the first delay goes to Ceiling
        // spots and the second to Chandelier. With four lights listed, at most four delays may be
        // passed.
        for (const double delay : delays)
            kept().steps.push_back(buttonStep(living(lights[kept().steps.size()]), "ON", delay));
        app.tapTile("My scene");
    }

    void tap(std::string_view button) { app.tap(app.find(button)); }
    void tapRow(size_t n) { app.tap(*app.all<myLineScene_V2>().at(n)); }
    bool lit(std::string_view button) { return dynamic_cast<myBtnCommand&>(app.find(button)).select; }
    bool toolsShown() { return app.shows("Shift"); }

    /// One cell of each row; that of the lit row is starred.
    QStringList column(std::string_view cell)
    {
        QStringList texts;
        for (myLineScene_V2* row : app.all<myLineScene_V2>())
            texts << (row->select ? "*" : "") + app.texts(row->part(cell)).join("");
        return texts;
    }

    // Leaves the recording running on the Chandelier's page; the caller still has to tap btnClose
    // to get back to the editor.
    void recordChandelier()
    {
        tap("btnAdd");
        app.open("Living room", "light");
        app.tapTile("Chandelier");
        app.tap(app.text("ON"));
    }

    AppDriver app;
};

TEST_F(SceneEditor, ListsTheStepsOfTheProjectByDelayThenCategoryAndKeepsTheOthers)
{
    SceneService::Step stray = buttonStep(living("Floor lamp"), "OFF");
    // The project has no function with this ID, so the step gets no row: four steps are stored and
    // three are listed. A plain save must still keep it.
    stray["ID_fct"] = "999999";
    kept().steps = {sliderStep(living("South window"), "Blind", 100, 950), buttonStep(living("Chandelier"), "ON", 950),
                    stray, buttonStep(app.box.project().function("Villa", "Porch"), "OFF", 200)};
    app.tapTile("My scene");
    EXPECT_THAT(column("mcDelay"), ElementsAre("0.2 s", "0.9 s", "0.9 s"));
    EXPECT_THAT(column("mcFct"), ElementsAre("Outside | Porch", "Ceiling | Chandelier", "Windows | South window"));
    EXPECT_THAT(column("mcCmdTxt"), ElementsAre("OFF", "ON", "100 %"));
    EXPECT_EQ(column("mcNav")[0], "Villa | ");
    EXPECT_EQ(column("mcNav")[1], "Villa | Ground floor | Living roo...");
    const FunctionPlace inTheOnlyBuilding{.nbr_building = 1};
    EXPECT_EQ(inTheOnlyBuilding.locationText(), "HOME");

    tap("btnSave");
    EXPECT_EQ(kept().steps.size(), 4);
    // Clear empties the list but leaves the box alone until Save. That save then also removes the
    // step without a row, which the first save had kept.
    tap("btnClear");
    EXPECT_THAT(column("mcID"), IsEmpty());
    EXPECT_EQ(kept().steps.size(), 4);
    tap("btnSave");
    EXPECT_THAT(kept().steps, IsEmpty());
    EXPECT_FALSE(lit("btnSave"));
}

TEST_F(SceneEditor, TheDelayButtonsMoveOneStepOrAllThatFollowAndRepeatWhileHeld)
{
    const auto nudge = [this](std::string_view button, int heldMs = 0) {
        app.press(app.find(button));
        app.advance(heldMs);
        app.release();
    };
    edit({0, 100, 400, 600});
    tapRow(1);
    // A toggle: while it is on, a nudge moves the selected step and those after it, here 100, 400
    // and 600 by 200 ms each, and the step at 0 stays.
    tap("btnShift");
    nudge("btnUp");
    EXPECT_THAT(column("mcDelay"), ElementsAre("0.0 s", "*0.3 s", "0.6 s", "0.8 s"));
    tap("btnShift");
    // Now the selected step moves alone. Holding for 450 ms gives three moves of 200 ms, from 0.3
    // to 0.9 s, and the row is sorted past its neighbours with its selection kept.
    nudge("btnUp", 450);
    EXPECT_THAT(column("mcDelay"), ElementsAre("0.0 s", "0.6 s", "0.8 s", "*0.9 s"));
    EXPECT_THAT(app.texts(&app.find("tools.mcDelay")), ElementsAre("0.9 s"));
    // Moves of 200 ms do not divide 0.9 s evenly, so the last one is cut short to end at zero.
    nudge("btnDown", 2000);
    EXPECT_THAT(column("mcDelay"), ElementsAre("0.0 s", "*0.0 s", "0.6 s", "0.8 s"));
    EXPECT_THAT(app.box.writes(), IsEmpty());

    tap("btnCancel");
    // In a scene that counts in seconds one nudge is a whole second: 2.3 becomes 1.3.
    edit({2.3}, "");
    tapRow(0);
    nudge("btnDown");
    EXPECT_THAT(column("mcDelay"), ElementsAre("*1.3 s"));
}

TEST_F(SceneEditor, DeletingSelectsTheNextRowOrElseTheOneBefore)
{
    edit({0, 200, 400});
    tapRow(1);
    // A second tap on the selected row deselects it and hides the tools, so a third is needed
    // before deleting.
    tapRow(1);
    EXPECT_FALSE(toolsShown());
    tapRow(1);
    tap("btnDelete");
    EXPECT_THAT(column("mcDelay"), ElementsAre("0.0 s", "*0.4 s"));
    tap("btnDelete");
    EXPECT_THAT(column("mcDelay"), ElementsAre("*0.0 s"));
    tap("btnDelete");
    EXPECT_THAT(column("mcDelay"), IsEmpty());
    EXPECT_FALSE(toolsShown());
}

TEST_F(SceneEditor, ATestRunLightsEachRowInTurnAndTakesNoTaps)
{
    edit({0, 500, 3000});
    app.press(app.find("btnPlay"));
    app.release();
    app.advance(600);
    EXPECT_TRUE(app.shows("0.6"));
    tapRow(2);
    EXPECT_THAT(column("mcID"), ElementsAre("1", "*2", "3"));
    tap("btnPlay");
    app.advance(5000);
    // The wait runs past the step at 3000, so a count of two proves that the second tap on btnPlay
    // ended the run.
    EXPECT_EQ(app.box.writes().size(), 2);
    EXPECT_FALSE(lit("btnPlay"));

    tap("btnCancel");
    // With both steps at 0 the run is over at its first tick, so the button and the time are
    // already off. Writes add up over the test: two from before and two now.
    edit({0, 0});
    tap("btnPlay");
    EXPECT_FALSE(lit("btnPlay") || app.shows("0.0"));
    EXPECT_EQ(app.box.writes().size(), 4);
}

TEST_F(SceneEditor, ALongListScrollsAndFollowsItsRun)
{
    for (const box::Function* light : app.box.project().functions("light"))
        kept().steps.push_back(buttonStep(*light, "OFF", 100.0 * double(kept().steps.size())));
    app.tapTile("My scene");
    // These pointers are used again after the scroll and the run, so the list must move its rows,
    // not rebuild them.
    const auto rows = app.all<myLineScene_V2>();
    const QPointF start = app.centreOf(*rows[5]);
    // Rows are 40 high, so dragging up by 120 brings row 8 to where row 5 was. The drag must not
    // count as a tap, hence no tools.
    app.drag(start, start - QPointF(0, 120));
    EXPECT_EQ(app.centreOf(*rows[8]), start);
    EXPECT_FALSE(toolsShown());
    app.tap(start);
    EXPECT_TRUE(rows[8]->select);

    tap("btnPlay");
    app.advance(10'000);
    EXPECT_TRUE(rows.back()->select);
    const Node& list = *rows.back()->parent();
    EXPECT_EQ(list.y() + rows.back()->y() + 40, list.mask()->bottom());
}

TEST_F(SceneEditor, NothingIsSavedOverASceneThatFailedToLoadAndNothingRecordedIsLost)
{
    app.box.http().setFault(SceneService::loadPath(), {box::HttpFault::Status, 503});
    edit({0});
    recordChandelier();
    tap("btnClose");
    app.box.http().clearFaults();
    // The page still lacks the stored step, and saving now would overwrite it. No save goes out;
    // instead the stored step appears beside the recorded one, so the scene was loaded and merged
    // first.
    tap("btnSave");
    EXPECT_THAT(app.box.requests(SceneService::savePath()), IsEmpty());
    EXPECT_THAT(column("mcFct"), ElementsAre("Ceiling | Ceiling spots", "Ceiling | Chandelier"));

    app.box.http().setFault(SceneService::savePath(), {box::HttpFault::Garbage});
    tap("btnSave");
    EXPECT_TRUE(lit("btnSave") && app.find("btnSave").part("mcFocus")->visible());
    app.box.http().clearFaults();
    tap("btnSave");
    EXPECT_FALSE(lit("btnSave") || app.find("btnSave").part("mcFocus")->visible());
    EXPECT_EQ(kept().steps.size(), 2);
}

TEST_F(SceneEditor, TheLateAnswersOfOtherScenesLeaveItAlone)
{
    Globals.AccessMode = AccessLevel::integrator;
    kept("Dinner").version.clear();
    // Holds back Dinner's answer until releaseHeld(), when My scene is already open. Taking it
    // over would bring in Dinner's steps and its unit, turning 600 from milliseconds into seconds.
    app.box.http().setFault(SceneService::loadPath(), {box::HttpFault::Silence});
    app.tapTile("Dinner");
    tap("btnCancel");
    app.box.http().clearFaults();
    edit({600});
    app.box.http().releaseHeld();
    app.settle();
    // Another scene becomes the current one, yet the recording has to land in the scene that the
    // editor holds.
    mySceneFunction::makeCurrent();

    recordChandelier();
    tap("btnClose");
    EXPECT_THAT(column("mcDelay"), ElementsAre("0.6 s", "0.6 s"));
    tap("btnSave");
    EXPECT_EQ(kept().steps.size(), 2);
    EXPECT_EQ(kept("Dinner").steps.size(), 4);
}

TEST_F(SceneEditor, ARecordingShrinksTheAppWritesOnlyLiveAndComesBackToItsPage)
{
    edit({});
    const QTransform fullSize = Globals.container->transform();
    recordChandelier();
    EXPECT_TRUE(app.shows("RECORDING") && app.shows("Add commands to execute"));
    EXPECT_EQ(Globals.container->scaleX(), 0.85);
    // The editor's page is gone while recording, so the steps must outlive it. Until btnLive is
    // tapped, a command is recorded but not sent.
    EXPECT_THAT(app.all<myCmdScene>(), IsEmpty());
    EXPECT_THAT(app.box.writes(), IsEmpty());
    tap("btnLive");
    app.tap("OFF");
    EXPECT_THAT(app.box.writes(), ElementsAre("SE " + living("Chandelier")["switch"].address + "=0"));
    // Closing must lead back to the room where the recording began, not to the one shown last.
    app.open("Kitchen", "light");

    tap("btnClose");
    EXPECT_FALSE(Globals.modeRecScene || app.shows("RECORDING") || lit("btnAdd"));
    EXPECT_EQ(Globals.container->transform(), fullSize);
    EXPECT_EQ(app.title(), "Living room");
    EXPECT_THAT(column("mcCmdTxt"), ElementsAre("ON", "OFF"));
    EXPECT_EQ(app.first<myLineScene_V2>().part("mcFond")->opacity(), 0.3);
    EXPECT_EQ(app.stalePixels(), 0);

    // Neither the title nor the categories lead away from unsaved steps.
    for (const QPointF bar : {QPointF(512, 35), QPointF(430, 725)})
        app.tap(bar);
    EXPECT_EQ(column("mcID").size(), 2);

    tap("btnCancel");
    EXPECT_THAT(app.all<myCmdScene>(), IsEmpty());
    EXPECT_EQ(app.tile("Dinner").opacity(), 1);
    EXPECT_THAT(kept().steps, IsEmpty());
}

TEST_F(SceneEditor, ARecordingSurvivesTheIdleReturnThatTearsThePageDown)
{
    edit({});
    recordChandelier();
    app.advance(Globals.dt_Move_Homepage + 1000);
    tap("btnClose");
    EXPECT_EQ(app.first<myCmdScene>().opacity(), 1);
    tap("btnSave");
    EXPECT_EQ(kept().steps.size(), 1);
}

TEST_F(SceneEditor, ATileCanStopThePlayThatItStarted)
{
    app.tapTileKey("Reading");
    auto& tile = dynamic_cast<myFunctionScene&>(app.tile("Reading"));
    EXPECT_THAT(app.texts(&tile), testing::Contains("0.2"));
    // The tile must stop the run it started itself, not whichever scene is current by now.
    mySceneFunction::makeCurrent();
    tile.stopScene();
    app.advance(2000);
    EXPECT_THAT(app.texts(&tile), ElementsAre("Reading"));
    EXPECT_EQ(app.box.writes().size(), 1);
}

TEST(EarlierSceneRow, StacksItsStepsWhoseKnobsSetTheirDelays)
{
    Driver driver;
    const auto scene = mySceneFunction::makeCurrent();
    // Each key lists function, panel and control. Function 1 has two steps and function 5 none, so
    // one row is active with two lines, while the empty one still takes the height of one.
    scene->param.steps = {{{"1", "2", "3"}}, {{"9", "2", "3"}}, {{"1", "2", "4"}}};
    auto& row = driver.place<myLineScene>({20, 60}, PageRecord{"Lamp", "1"}, scene->param);
    auto& empty = driver.place<myLineScene>({20, 160}, PageRecord{"Blind", "5"}, scene->param);
    driver.place<myCatScene>({20, 20}, QString(70, 'x'));
    EXPECT_TRUE(row.actif && !empty.actif);
    EXPECT_EQ(row.height(), 2 * empty.height());
    EXPECT_TRUE(driver.shows(QString(58, 'x') + "..."));

    const QPointF knob = driver.centreOf(driver.find("mcCurseur"));
    driver.drag(knob, knob + QPointF(400, 0));
    // The drag changes the step in scene->param itself, so the row works on the scene's own data
    // and not on a copy.
    EXPECT_EQ(scene->param.steps[2].delay, 30);
    EXPECT_TRUE(driver.shows("30"));
    row.setColor(State::inactif);
    EXPECT_THAT(driver.all<myLineSceneCmd>(), IsEmpty());
}

} // namespace
} // namespace lumo
