#include "scenes/WithTimers.h"
#include "scenes/timers/fields/myBtnOnOff.h"
#include "scenes/timers/week/myLineTimerWeek.h"
#include "scenes/timers/week/myTimerWeek.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// The box holds three actions under 12, the ID that the control gets as a parameter. Rows keep the
// stored order, so row(1) is Shade, although its identifier 7 is the highest.
class WeekTimer : public WithTimers {
protected:
    WeekTimer()
    {
        service.weeks["12"] = {action(3, "Up", "1,3,7"), action(7, "Shade", "6"), action(5, "Down", "")};
        rebuild();
    }

    static Service::Record action(int ID, const QString& name, const QString& days)
    {
        return {{"ID", QString::number(ID)}, {"t_name", name}, {"days", days}, {"hours", "7"}, {"minutes", "5"}};
    }

    // Takes the old group off the page and builds it again, which makes the control load its list
    // anew. Stored records, load faults and a recording are therefore prepared before this call.
    void rebuild()
    {
        static const GroupKind kind{"timerGroup", "myTimerGroup", GroupKind::nodeID, {controlKind<myTimerWeek>("T")}};
        const CommandModel model{
            {},
            {node(kind.type, {}, {node("T", box::writes(enable) + box::shows(enabled) + box::Params{{"ID", 12}})})}};
        removeGroups(page);
        addGroups(page, &model, {&kind, 1});
        myConnections.sendWatchList();
        driver.settle();
    }

    myLineTimerWeek& row(size_t n) { return *driver.all<myLineTimerWeek>().at(n); }
    // On a row that is not selected, the first tap merely selects it; the day changes with the
    // next one.
    void tapDay(size_t n, int weekday) { driver.tap(row(n).toScreen(myLineTimerWeek::dayColumn(weekday).center())); }
    void tapTime(size_t n) { driver.tap(*row(n).part("mcTime")); }
    void flip(bool on) { driver.tap(driver.first<myBtnOnOff>().toScreen({on ? 25.0 : -25.0, 0})); }

    /// What the box keeps: identifier, time, name and days of each action.
    QStringList kept()
    {
        QStringList lines;
        for (const Service::Record& each : service.weeks["12"])
            lines << QStringList{each["ID"], each["hours"], each["minutes"], each["t_name"], each["days"]}.join(' ');
        return lines;
    }

    const box::Point enable{"1/0/1", "1.001"};
    const box::Point enabled{"1/0/2", "1.001"};
};

TEST_F(WeekTimer, EditsInTheRowsOutliveNewAndDelete)
{
    // Extra fields of a record must not get lost or spoil a save. The second one has a blank in
    // its name, which XML does not allow in the name of an element.
    service.weeks["12"][0]["colour"] = "red";
    service.weeks["12"][0]["no name"] = "x";
    rebuild();
    // The first tap selects the row and offers its buttons. The second opens the time field in
    // their place, so that mcHours can be tapped next.
    tapTime(0);
    EXPECT_TRUE(offers("Delete") && offers("Config"));
    tapTime(0);
    EXPECT_FALSE(offers("Delete"));
    tap("mcHours");
    tap("mcBtnUp");
    // Day 4 is added and day 7 taken out, which turns 1,3,7 into 1,3,4.
    tapDay(0, 4);
    tapDay(0, 7);
    tapTime(0);
    EXPECT_THAT(driver.texts(&driver.find("time")), ElementsAre("08", "05", ":"));

    driver.tap("New");
    EXPECT_TRUE(row(3).select && offers("Delete") && saveButton().mcFocus.visible());
    driver.tap("new");
    // These characters have a meaning in XML, and the name has to reach the box unchanged.
    driver.type(" & <b>");
    driver.tap("Shade");
    EXPECT_FALSE(offers("Config")) << "not before the list has been saved";
    driver.tap("Delete");
    driver.tap("Save");

    EXPECT_THAT(kept(), ElementsAre("3 8 5 Up 1,3,4", "5 7 5 Down ", "8 0 0 new & <b> 1,2,3,4,5,6,7"));
    EXPECT_EQ(service.weeks["12"][0]["colour"], "red");
    EXPECT_THAT(lastBody(Service::saveWeekPath).toStdString(), testing::StartsWith("<xml><ID>12</ID><timer>"));
    EXPECT_FALSE(saveButton().select || saveButton().mcFocus.visible());
    driver.tap("Down");
    EXPECT_TRUE(offers("Config"));
}

TEST_F(WeekTimer, EveryEditOfARowIsMarkedAndHoldsConfigBackUntilItIsSaved)
{
    // The save that ends each round clears the mark and the selection, so the first tap of the
    // next round selects the row again.
    const std::function<void()> edits[] = {
        [&] { tapDay(0, 2); },
        [&] { tapTime(0), tap("mcHours"), tap("mcBtnUp"); },
        [&] { driver.tap("Up"), driver.type("stairs"); },
    };
    for (const auto& edit : edits) {
        tapTime(0);
        EXPECT_TRUE(offers("Config") && !saveButton().mcFocus.visible());
        edit();
        EXPECT_TRUE(!offers("Config") && saveButton().mcFocus.visible());
        driver.tap("Save");
    }
}

// Shade has the highest identifier, 7. Once it is deleted the highest left is 5, yet the new
// action gets 8 and neither 6 nor 7.
TEST_F(WeekTimer, ANewActionDoesNotInheritTheIdentifierAndSceneOfADeletedOne)
{
    for (const char* caption : {"Shade", "Delete", "New", "Save"})
        driver.tap(caption);
    EXPECT_EQ(service.weeks["12"].back()["ID"], "8");
}

TEST_F(WeekTimer, TheSwitchWritesAndTheStatusPaintsTheRows)
{
    const auto tint = [&] { return row(0).part("mcTime")->tint(); };
    EXPECT_EQ(tint(), codeCouleur.gris_5);
    tapTime(0);
    // The report turns the switch on, tints the rows and drops the selection. None of this may be
    // written back to the box.
    report(enabled, 1);
    EXPECT_TRUE(driver.first<myBtnOnOff>().etat);
    EXPECT_EQ(tint(), codeCouleur.c_base);
    EXPECT_FALSE(row(0).select);
    EXPECT_THAT(newWrites(), testing::IsEmpty());
    driver.tap("Delete");
    EXPECT_EQ(driver.all<myLineTimerWeek>().size(), 3) << "nothing is shown selected";

    // One write comes from the press, which changes the side, and the other from the release.
    flip(false);
    EXPECT_THAT(newWrites(), ElementsAre("SE 1/0/1=0", "SE 1/0/1=0"));
}

TEST_F(WeekTimer, DuringARecordingOnlyTheSwitchWorks)
{
    // The list is held by reference, so steps recorded later show up in it.
    const QStringList& steps = startRecording();
    rebuild();
    tapTime(0);
    EXPECT_FALSE(row(0).select || offers("New") || offers("Save"));
    flip(true);
    EXPECT_THAT(steps, testing::AllOf(testing::SizeIs(2), Each("0|select|txt ON|0|1.001|SE 1/0/1=1|0")));
    EXPECT_THAT(newWrites(), testing::IsEmpty());
}

// A save replaces the stored list, so sending the empty one left by an unreadable answer would
// erase three actions. New therefore adds no row and Save sends no request.
TEST_F(WeekTimer, AFailedLoadCanNeverWipeTheBox)
{
    box.http().setFault(Service::weekPath, {box::HttpFault::Garbage});
    rebuild();
    driver.tap("New");
    driver.tap("Save");
    EXPECT_TRUE(driver.all<myLineTimerWeek>().empty());
    EXPECT_TRUE(box.requests(Service::saveWeekPath).empty());
}

TEST_F(WeekTimer, AFailedSaveKeepsTheRows)
{
    // The first tap selects Shade and the second adds day 1 to its 6.
    tapDay(1, 1);
    tapDay(1, 1);
    for (const box::Reply& answer : badAnswers()) {
        SCOPED_TRACE(answer.body.toStdString());
        box.http().serve(Service::saveWeekPath, answer);
        // With the record cleared in each round, the count proves that a failed save sends one
        // request, without a repetition or a reload.
        box.clearRecord();
        driver.tap("Save");
        ASSERT_EQ(box.requests().size(), 1);
        EXPECT_THAT(lastBody(Service::saveWeekPath).toStdString(), HasSubstr("<days>1,6</days>"));
        EXPECT_TRUE(saveButton().select && row(1).select);
    }
}

TEST_F(WeekTimer, ASlowAnswerLeavesLaterEditsAndTheLastActionCanBeDeleted)
{
    // The answer is held back while the rows are deleted. When it arrives it confirms an older
    // list, so it may neither bring rows back nor clear the mark.
    box.http().setFault(Service::saveWeekPath, {box::HttpFault::Silence});
    driver.tap("Save");
    for (const char* name : {"Up", "Shade", "Down"}) {
        driver.tap(name);
        driver.tap("Delete");
    }
    answerHeldRequests();
    EXPECT_TRUE(driver.all<myLineTimerWeek>().empty() && saveButton().mcFocus.visible());
    // Unlike after a failed load, an empty list is a real result here and is sent.
    driver.tap("Save");
    EXPECT_THAT(kept(), testing::IsEmpty());
    EXPECT_FALSE(saveButton().select);
}

TEST_F(WeekTimer, NewShowsTheBottomOfALongList)
{
    for (int count = 0; count < 7; ++count)
        driver.tap("New");
    // Three loaded and seven new rows give 10 * 40 + 27 = 427, and 338 - 427 puts the list at -89.
    EXPECT_EQ(driver.find("list.rows").y(), 338 - (10 * 40 + 27));
    // The newest row is selected already, so one tap is enough to take out day 1.
    tapDay(9, 1);
    driver.tap("Save");
    EXPECT_EQ(kept().back(), "14 0 0 new 2,3,4,5,6,7");
    EXPECT_EQ(driver.find("list.rows").y(), 0);
}

} // namespace
} // namespace lumo
