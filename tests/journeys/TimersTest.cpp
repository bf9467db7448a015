/*
 * Sets up day and week timers as a user would, records scenes for them, and checks both the XML
 * sent to the box and what a restarted app reads back. A recording leads out of the scene editor
 * into the house and returns to it, so the tests also watch what survives that trip: the scene, an
 * unsaved name and the month on show. New timers get their ID from the box, and that ID is part of
 * the key under which their scene is stored.
 */
#include "box/demo/Timers.h"

#include "platform/Xml.h"
#include "scenes/editor/myCmdScene.h"
#include "scenes/editor/myLineScene_V2.h"
#include "scenes/timers/calendar/myAffDay.h"
#include "scenes/timers/day/myCmdTimer.h"
#include "scenes/timers/fields/myBtnOnOff.h"
#include "scenes/timers/week/myLineTimerWeek.h"
#include "support/AppDriver.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using box::SceneService;
using box::TimerService;
using testing::ElementsAre;

// The cells stand for consecutive days, so the distance from the first cell's date is the index.
// The calendar must be open, and the day must lie on the page being shown, leading and trailing
// days of other months included.
myAffDay& cell(AppDriver& app, QDate day)
{
    const auto cells = app.all<myAffDay>();
    return *cells.at(size_t(cells.front()->cDate.daysTo(day)));
}

// Looks each path up just before its tap, because an earlier tap may create the part that a later
// path names.
void tapEach(AppDriver& app, std::initializer_list<const char*> paths)
{
    for (const char* path : paths)
        app.tap(app.find(path));
}

/// The keys of one `timer` element of the latest body sent to a path.
QStringList sentTimer(AppDriver& app, const char* path, size_t child)
{
    // Takes the latest request, so at least one must have been sent to the path. The child index
    // counts from 0 among the root's elements.
    const XmlElement body = XmlDocument::parse(app.box.requests(path).back().body).root;
    QStringList keys;
    for (const XmlElement& key : body.children.at(child).children)
        keys << key.name + '=' + key.text;
    // Sorting makes the comparison independent of the order in which the app writes the keys.
    // Expected lists must be sorted too, with capitals such as ID first.
    keys.sort();
    return keys;
}

/// From the scene editor through the house and back, and saved.
void recordTheReadingLamp(AppDriver& app)
{
    app.tap("Add");
    app.open("Living room", "light");
    app.tapTile("Reading lamp");
    // This tap in the lamp's panel becomes the scene's step; Close then leads back to the editor.
    app.tap("50 %");
    app.tap("Close");
    // Both buttons are looked up inside the scene editor, since the timer editor has buttons with
    // the same texts. Save leaves the editor open, and Cancel then closes it.
    app.tap(app.text("Save", &app.first<myCmdScene>()));
    app.tap(app.text("Cancel", &app.first<myCmdScene>()));
    EXPECT_TRUE(app.all<myCmdScene>().empty());
}

TEST(Timers, AWeeklyTimerWithAnEndAndARecordedSceneIsKeptByTheBox)
{
    const QDate tuesday(2025, 5, 6);
    AppDriver app;
    app.open("Villa", "timer");
    app.tap(">>");
    app.tap(">>");
    app.tap(cell(app, tuesday));
    app.tap("New");
    app.tap("00:00  ");
    // Two steps down from 00 wrap to 22 and one step up makes minute 01, so the timer is sent with
    // time = 22 * 60 + 1 = 1321.
    tapEach(app, {"time.mcHours", "time.mcBtnDown", "time.mcBtnDown", "time.mcMinutes", "time.mcBtnUp", "name.mcZn"});
    app.type("Zoé & Co");
    app.tap("weekly");
    app.tap(app.text("Sunday", &app.find("weekdays")));
    // The end starts from the timer's own day, so one month up gives 6 June. In the request, from
    // and to are local midnights 31 days apart.
    tapEach(app, {"end.mcZn", "end.mcMonth", "end.mcBtnUp"});
    app.tap("Save");
    EXPECT_THAT(sentTimer(app, TimerService::saveDayPath, 2),
                ElementsAre("ID=8", "activ=true", "from=1746482400000", "hours=22", "minutes=1", "mode=p|a|v",
                            "param=|2|0|", "t_name=Zoé & Co", "time=1321", "to=1749160800000", "type=w"));

    app.tap("Config");
    recordTheReadingLamp(app);
    const auto& scene = app.box.service<SceneService>().scene(SceneService::OfTimer, "8");
    EXPECT_EQ(scene.name, "Zoé & Co");
    ASSERT_EQ(scene.steps.size(), 1);
    EXPECT_EQ(scene.steps[0]["label_param"], "50 %");
    EXPECT_TRUE(app.shows("May 2025"));
    EXPECT_EQ(app.stalePixels(), 0);

    // The restart discards what the app held in memory, so the checks below see what the box has
    // kept.
    app.restart();
    app.open("Villa", "timer");
    for (int month = 0; month < 3; ++month)
        app.tap(">>");
    EXPECT_TRUE(cell(app, {2025, 6, 7}).timer.empty());
    // The June page begins with the last days of May. Tapping 27 May, a Tuesday, there means that
    // leaving the editor must lead to May and not back to June.
    app.tap(cell(app, {2025, 5, 27}));
    app.tap("22:01  Zoé & Co");
    EXPECT_THAT(app.texts(&app.find("end")), ElementsAre("to :", "06", "June", "2025"));
    app.tap("Config");
    EXPECT_EQ(app.all<myLineScene_V2>().size(), 1);
    app.tap(app.text("Cancel", &app.first<myCmdScene>()));
    app.tap("Cancel");
    EXPECT_TRUE(app.shows("May 2025")) << "the month of the edited day";

    // Leaves from an opened day by way of another category; neither the timer editor nor the
    // calendar may remain.
    app.tap(cell(app, tuesday));
    app.openCategory("light");
    EXPECT_TRUE(app.all<myCmdTimer>().empty() && app.all<myAffDay>().empty());
}

TEST(Timers, ANameTypedBeforeARecordingIsStillThereToBeSaved)
{
    AppDriver app;
    app.open("Villa", "timer");
    app.tap(">>");
    app.tap(">>");
    app.tap(cell(app, {2025, 5, 6}));
    for (const char* text : {"New", "Save", "00:00  "})
        app.tap(text);
    app.tap(app.find("name.mcZn"));
    app.type("Reading");
    // The mark on Save is still off while the name is being typed. After the recording it is on
    // and the typed name is back, and the Save that follows brings the name to the box.
    EXPECT_FALSE(app.find("btnSave").part("mcFocus")->visible());

    app.tap("Config");
    recordTheReadingLamp(app);
    EXPECT_TRUE(app.shows("00:00  Reading") && app.find("btnSave").part("mcFocus")->visible());
    app.tap("Save");
    EXPECT_EQ(app.box.service<TimerService>().timers[8]["t_name"], "Reading");
}

TEST(Timers, ATimersSceneGoesByTheNameThatTheBoxHas)
{
    AppDriver app;
    app.open("Villa", "timer");
    app.tap(cell(app, {2025, 3, 15}));
    app.tap("20:00  Barbecue");
    app.tap(app.find("name.mcZn"));
    app.type(" by the lake");
    // The longer name has not been saved at this point, so the scene editor shows Barbecue, and
    // the scene is stored under that name as well.
    app.tap("Config");
    EXPECT_TRUE(app.shows("Barbecue", &app.first<myCmdScene>()));
    recordTheReadingLamp(app);
    EXPECT_EQ(app.box.service<SceneService>().scene(SceneService::OfTimer, "5").name, "Barbecue");
}

TEST(Timers, AWeekTimerIsSwitchedEditedAndGivenAScene)
{
    // Each profile gets an app of its own, so the new timer has ID 3 in both rounds.
    for (const auto profile : {DisplayProfile::Tablet, DisplayProfile::Phone}) {
        AppDriver app({.profile = profile});
        const box::Function& shade = app.box.project().function("Villa", "Summer shade");
        const auto openShade = [&] {
            app.open("Villa", "timer_2");
            app.tapTile(shade.name);
        };
        openShade();
        app.tap(app.first<myBtnOnOff>().toScreen({25, 0}));
        EXPECT_EQ(app.box.value(shade["switch status"]), 1);

        app.tap("New");
        app.tap("00:00");
        tapEach(app, {"mcHours", "mcBtnDown"});
        // The new line is the last one and starts with all seven days on; this tap takes out day
        // 6, which leaves 1,2,3,4,5,7. One step down from hour 00 gave 23.
        app.tap(*app.all<myLineTimerWeek>().back()->part("mcWeekDays.mcDay6"));
        app.fill(app.text("new"), "Night");
        app.tap("Save");
        EXPECT_THAT(sentTimer(app, TimerService::saveWeekPath, 3),
                    ElementsAre("ID=3", "days=1,2,3,4,5,7", "hours=23", "minutes=0", "t_name=Night"));

        app.tap("Night");
        app.tap("Config");
        recordTheReadingLamp(app);
        // A week timer's scene is stored under the function's ID and the timer's ID together,
        // where a day timer's goes by its own ID alone.
        EXPECT_EQ(app.box.service<SceneService>().scene(SceneService::OfAction, shade.ID() + ",3").steps.size(), 1);

        app.restart();
        openShade();
        EXPECT_TRUE(app.first<myBtnOnOff>().etat);
        app.tap("23:00");
        app.tap("Config");
        EXPECT_EQ(app.all<myLineScene_V2>().size(), 1);
        // Goes home with the scene editor still open, as the return after idle time does, and lets
        // the change of page finish before another category is opened.
        Globals._stage->moveToHomePage();
        app.advance(1000);
        app.openCategory("light");
        EXPECT_TRUE(app.all<myCmdScene>().empty()) << "the idle return has left the editor behind";
    }
}

} // namespace
} // namespace lumo
