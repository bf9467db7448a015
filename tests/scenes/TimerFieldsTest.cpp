/*
 * Drives the controls with which a timer is edited: date stepping, the time field, the on/off
 * switch, the mode buttons and the editor that joins such fields. A simulated finger and clock act
 * on a control placed on a test screen. The controls answer through callbacks, whose reports the
 * tests collect and compare. The editor also changes the shared timer in place, so its stored
 * texts and days can be read directly after each tap.
 */
#include "scenes/timers/day/myParamTimer.h"
#include "scenes/timers/model/DateStep.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::ElementsAre;

// From 31 January a month more lands on 28 or 29 February, and December plus a month stays where
// it is: a step leaves the larger parts alone and cuts the day to the length of the month. A
// result before 1 March 2025 becomes that date, as 31 March minus a month would be 28 February.
// The last row starts below the limit and lands on it, though a year more would give 1 June 2025.
TEST(DateStep, APartNeverCarriesAndNoDateFallsBelowTheLowest)
{
    using enum DatePart;
    const QDate lowest(2025, 3, 1);
    const struct {
        QDate shown;
        DatePart part;
        int direction;
        QDate expected;
    } cases[] = {
        {{2025, 4, 1}, day, -1, {2025, 4, 1}},    {{2025, 4, 30}, day, 1, {2025, 4, 30}},
        {{2025, 4, 29}, day, 1, {2025, 4, 30}},   {{2026, 1, 31}, month, 1, {2026, 2, 28}},
        {{2028, 1, 31}, month, 1, {2028, 2, 29}}, {{2100, 1, 31}, month, 1, {2100, 2, 28}},
        {{2025, 12, 5}, month, 1, {2025, 12, 5}}, {{2026, 1, 5}, month, -1, {2026, 1, 5}},
        {{2028, 2, 29}, year, 1, {2029, 2, 28}},  {{2025, 3, 31}, month, -1, lowest},
        {{2026, 2, 10}, year, -1, lowest},        {{2026, 3, 10}, year, -1, {2025, 3, 10}},
        {{2024, 6, 1}, year, 1, lowest},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(stepDate(each.shown, each.part, each.direction, lowest), each.expected)
            << qPrintable(each.shown.toString());
    }
}

// Starting from 00:57, four steps up pass 59 and give 00:58, 00:59, 00:00 and 00:01 with the hours
// untouched. One step down on the hours then wraps from 00 to 23.
TEST(TimeField, AHeldArrowGoesRoundWithoutCarrying)
{
    Driver driver;
    auto& field = driver.place<myTimerTime>({100, 100});
    QStringList reports;
    field.f_onChange = [&](int hours, int minutes) { reports << clockText(hours, minutes); };
    field.init(0, 57);
    driver.tap(driver.find("mcMinutes"));
    EXPECT_FALSE(field.part("mcBtnUp")->shown()) << "it is not usable yet";

    // Before this call a tap on the minutes opens no arrows, so the tap is repeated after it.
    field.setState(true);
    driver.tap(driver.find("mcMinutes"));
    driver.press(driver.find("mcBtnUp"));
    driver.advance(700);
    // The finger is lifted far from the arrow, yet the release still ends the repetition: the next
    // 1000 ms add no step.
    driver.moveTo({600, 600});
    driver.release();
    driver.advance(1000);
    driver.tap(driver.find("mcHours"));
    driver.tap(driver.find("mcBtnDown"));
    EXPECT_THAT(reports, ElementsAre("00:58", "00:59", "00:00", "00:01", "23:01"));

    // A second tap on the hours, which are already selected, closes the arrows.
    driver.tap(driver.find("mcHours"));
    EXPECT_FALSE(field.part("mcBtnUp")->shown());
}

// The centre is at x 100, so a finger at 75 means off and one at 125 means on. The first tap
// reports at the press and again at the release; the second finds the switch on already and
// reports at the release alone. setState adds no report.
TEST(OnOffSwitch, ItFollowsTheSideOfTheFingerAndReportsOnceMoreAtTheRelease)
{
    Driver driver;
    auto& toggle = driver.place<myBtnOnOff>({100, 100});
    std::vector<bool> reports;
    toggle.f_onPress = [&](bool on) { reports.push_back(on); };
    const QPointF left(75, 100), right(125, 100);

    driver.tap(right);
    driver.tap(right);
    toggle.setState(false);
    EXPECT_THAT(std::exchange(reports, {}), ElementsAre(true, true, true));

    driver.press(left);
    // The press on the left changed nothing, as the switch was off. At x 400, far outside, it
    // turns on, at 95 it turns off, and the release there repeats false.
    for (const QPointF point : {QPointF(400, 300), QPointF(95, 100)}) {
        driver.moveTo(point);
        driver.advance(30);
    }
    driver.release();
    EXPECT_THAT(std::exchange(reports, {}), ElementsAre(true, false, false));
    EXPECT_EQ(toggle.part("mcBtn")->x(), -22.5);

    // A cancelled touch ends without the report that a release would give, and later movement is
    // ignored.
    driver.press(left);
    driver.cancelTouch();
    driver.moveTo(right);
    driver.advance(100);
    EXPECT_TRUE(reports.empty());
}

// The report follows the order of the value list, not that of the taps: adding a to p and v gives
// p|a|v. Each later tap takes out a selected value, until an empty text is left.
TEST(ModeField, ItReportsTheSelectedValuesBetweenBars)
{
    Driver driver;
    auto& field = driver.place<myTimerMode>({100, 100}, "Mode", "7,6,24", "p,a,v");
    QStringList reports;
    field.f_onPress = [&](const QString& mode) { reports << mode; };
    field.init("p|v");
    for (const char* button : {"btn1", "btn0", "btn1", "btn2"})
        driver.tap(driver.find(button));
    EXPECT_THAT(reports, ElementsAre("p|a|v", "a|v", "v", ""));
}

// An editor on a weekly timer that starts on Monday 3 March 2025 and is opened on Sunday 16 March,
// so that the start and the edited day can be told apart. Members are built in the order of their
// declaration: the editor is placed by the driver and the timer reads its start from started, so
// neither may move ahead of what it uses.
class TimerEditor : public testing::Test {
protected:
    TimerEditor()
    {
        editor.timerDate = day;
        editor.f_onChange = [this](CalendarTimer&, bool) { ++reports; };
        timer->setRepetition(CalendarTimer::weekly, started);
        editor.init(timer);
    }

    void tap(const char* path) { driver.tap(driver.find(path)); }

    const QDate started{2025, 3, 3};
    const QDate day{2025, 3, 16};
    Driver driver;
    myParamTimer& editor = driver.place<myParamTimer>({100, 100});
    std::shared_ptr<CalendarTimer> timer = std::make_shared<CalendarTimer>(CalendarTimer::fresh(1, started));
    int reports = 0;
};

TEST_F(TimerEditor, ChoosingARepetitionStartsItAfreshOnTheEditedDay)
{
    // Without a repetition the first day stays on 3 March while the last becomes the edited 16
    // March, and the weekday buttons and the end field disappear.
    driver.tap("no");
    EXPECT_EQ(timer->firstDay(), started);
    EXPECT_EQ(timer->lastDay(), day);
    EXPECT_EQ(timer->text("param"), "");
    EXPECT_FALSE(driver.shows("Monday") || driver.shows("to :"));

    driver.tap("monthly");
    driver.tap("2");
    EXPECT_EQ(timer->text("param"), "|2|16|");

    driver.tap("weekly");
    driver.tap("Monday");
    EXPECT_EQ(timer->text("param"), "|1|0|");
    // Choosing weekly again drops Monday and begins with the edited Sunday alone, number 0. The
    // tap on Sunday then removes the last day and leaves a single bar.
    driver.tap("weekly");
    driver.tap("Sunday");
    EXPECT_EQ(timer->text("param"), "|");
    EXPECT_EQ(timer->firstDay(), day);
    EXPECT_EQ(timer->text("to"), "NaN");
    EXPECT_EQ(reports, 7);
}

TEST_F(TimerEditor, TheEndCountsOnlyWhileItIsTickedAndTheStartNeverMoves)
{
    for (const char* part : {"start.mcZn", "start.mcDate"})
        tap(part);
    EXPECT_EQ(reports, 0);

    // Ticking the end sets it to the first day, 3 March. A month more would be 3 April, but a date
    // before the edited day moves to that day first.
    tap("end.mcZn");
    EXPECT_EQ(timer->lastDay(), started);
    tap("end.mcMonth");
    tap("end.mcBtnUp");
    EXPECT_EQ(timer->lastDay(), day) << "the first step only goes to the edited day";
    // Held for a whole second, this arrow still moves a single month, whereas the one of the time
    // field repeats.
    driver.press(driver.find("end.mcBtnUp"));
    driver.advance(1000);
    driver.release();
    EXPECT_THAT(driver.texts(&driver.find("end")), ElementsAre("to :", "16", "April", "2025"));
    EXPECT_EQ(timer->lastDay(), QDate(2025, 4, 16));

    // Selecting the hours closes the arrows of the end, and unticking the end closes those of the
    // hours.
    tap("time.mcHours");
    EXPECT_FALSE(editor.part("end.mcBtnUp")->shown());
    tap("end.mcZn");
    EXPECT_EQ(timer->text("to"), "NaN");
    EXPECT_FALSE(editor.part("time.mcBtnUp")->shown());
}

TEST_F(TimerEditor, ANameIsKeptAtOnceAndNotReported)
{
    tap("name.mcZn");
    driver.type(QString(300, 'a'));
    EXPECT_EQ(timer->t_name().size(), 300);
    EXPECT_EQ(reports, 0);
    tap("name.mcZn");
    EXPECT_EQ(driver.screen().focus(), nullptr);
}

TEST_F(TimerEditor, SwitchingOffLocksTheFieldsAndAPastDayLocksAll)
{
    const QPointF toggle = Driver::centreOf(driver.find("switch"));
    driver.tap(toggle - QPointF(25, 0));
    EXPECT_EQ(reports, 2) << "once at the press and once at the release";
    // Friday would add 5 to the days; while the switch is off, Monday stays alone.
    driver.tap("Friday");
    EXPECT_FALSE(timer->activ());
    EXPECT_EQ(timer->text("param"), "|1|");
    driver.tap(toggle + QPointF(25, 0));
    driver.tap("Friday");
    EXPECT_TRUE(timer->activ());
    EXPECT_EQ(timer->text("param"), "|1|5|");

    driver.tap(toggle - QPointF(25, 0));
    // Opening the timer again lifts the lock that came with switching off, so this tap on Friday
    // removes the 5 added before.
    editor.init(timer);
    driver.tap("Friday");
    EXPECT_EQ(timer->text("param"), "|1|") << "one that is opened switched off can be edited";

    reports = 0;
    // Set before init, this locks even the switch and the name field, which stayed usable or
    // untested above.
    editor.setActif(false);
    editor.init(timer);
    driver.tap(toggle + QPointF(25, 0));
    for (const char* part : {"weekdays.btn0", "repetition.btn0", "end.mcZn", "time.mcHours", "name.mcZn"})
        tap(part);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(driver.screen().focus(), nullptr);
    EXPECT_FALSE(editor.part("time.mcBtnUp")->shown());
}

} // namespace
} // namespace lumo
