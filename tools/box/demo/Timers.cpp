/*
 * Makes two sorts of timers, a calendar with dates and week timers with lists of actions. For
 * both, TimerService holds the time and SceneService the steps, joined by an ID, and both are
 * filled when the box starts. The steps come from the panels of lights and blinds, which must be
 * there first: for the week timers when furnishTimers is called, for the calendar at the start.
 */
#include "box/demo/Timers.h"

#include "box/Box.h"
#include "box/demo/Panels.h"
#include "box/demo/Scenes.h"
#include "platform/Clock.h"

namespace lumo::box {
namespace {

using Record = TimerService::Record;
using Steps = std::vector<SceneService::Step>;

// The fields that both sorts of timers share. All values are texts without leading zeros: 9:00
// gives "9" and "0".
Record recordOf(int ID, const QString& name, QTime time)
{
    return {{"ID", QString::number(ID)},
            {"t_name", name},
            {"hours", QString::number(time.hour())},
            {"minutes", QString::number(time.minute())}};
}

// The balcony door follows 2000 after the window.
Steps bedroomBlinds(const Project& house, double position)
{
    return {sliderStep(house.function("Bedroom", "Window"), "Blind", position),
            sliderStep(house.function("Bedroom", "Balcony door"), "Blind", position, 2000)};
}

Steps outdoorLights(const Project& house, const QString& caption)
{
    return {buttonStep(house.function("Villa", "Porch"), caption),
            buttonStep(house.function("Villa", "Garden path"), caption, 600)};
}

// The dates are counted from the day on which the box starts, so the calendar has past, current
// and coming timers whenever that is.
void fillCalendar(Box& box)
{
    const Project& house = box.project();
    // Today is read once, so that the dates agree even if midnight passes while the calendar is
    // filled.
    const auto day = [today = Clock::localNow().date()](int offset) { return today.addDays(offset); };
    // The record's own ID is the key of its steps. It has to be unique in the calendar, as a
    // second timer with the same ID would replace the steps of the first.
    const auto add = [&](const Record& timer, const Steps& steps) {
        box.service<TimerService>().keep(timer);
        box.service<SceneService>().scene(SceneService::OfTimer, timer["ID"]) = {.name = timer["t_name"],
                                                                                 .steps = steps};
    };
    const Steps allBright = {buttonStep(house.function("Living room", "Chandelier"), "ON"),
                             buttonStep(house.function("Hall", "Ceiling"), "ON", 400)};

    add(repeating(timerOn(day(-9), 1, "Wake up", {6, 45}), "w", "|1|2|3|4|5|", day(12)), bedroomBlinds(house, 0));
    add(repeating(timerOn(day(-2), 2, "Cleaning", {9, 0}), "m", "|1|15|", day(40)), allBright);
    // Not repeated and five days back, so it is already over.
    add(timerOn(day(-5), 3, "Concert", {19, 30}), allBright);
    add(timerOn(day(0), 4, "Guests", {18, 30}), outdoorLights(house, "ON"));
    add(timerOn(day(3), 5, "Barbecue", {20, 0}), outdoorLights(house, "ON"));
    // Sunday is 0 in the calendar but 7 in the week timers, and the days stand between bars
    // instead of commas.
    add(repeating(timerOn(day(14), 6, "Holiday", {21, 15}), "w", "|1|2|3|4|5|6|0|", day(23)), allBright);
    // Stays in the calendar but is switched off.
    Record cancelled = timerOn(day(0), 7, "Siesta", {13, 30});
    cancelled["activ"] = "false";
    add(cancelled, bedroomBlinds(house, 100));
}

} // namespace

Record timerOn(QDate day, int ID, const QString& name, QTime time)
{
    Record timer = recordOf(ID, name, time);
    // "time" is in minutes since midnight: 18:30 gives 1110. "from" and "to" are the same day,
    // which makes this a single event until `repeating` changes it.
    timer.insert({{"time", QString::number(time.hour() * 60 + time.minute())},
                  {"type", "u"},
                  {"mode", "p|a|v"},
                  {"from", TimerService::midnight(day)},
                  {"to", TimerService::midnight(day)},
                  {"activ", "true"},
                  {"param", ""}});
    return timer;
}

// Takes a record of timerOn and returns the changed copy. The days are those of the week for type
// "w" and those of the month for type "m".
Record repeating(Record timer, const QString& type, const QString& days, std::optional<QDate> lastDay)
{
    // The three keys are already set, so the insert has to overwrite them. Without a last day,
    // "NaN" stands for no end.
    timer.insert({{"type", type}, {"param", days}, {"to", lastDay ? TimerService::midnight(*lastDay) : "NaN"}});
    return timer;
}

Function& addWeekTimer(Project& project, Group& group, const QString& name, bool on, std::vector<WeekAction> actions)
{
    Function& timer = group.function(name);
    // The channel switches the whole week timer on and off; tile and panel use the same keys for
    // it.
    const Channel enabled = addChannel(timer, "switch", "1.001", on);
    timer.params = enabled.keys() + Params{{"statusType", "switch"}};
    titledPanel(timer)
        .group("timerGroup")
        .control("Timer_Week", cardCentre, 242, enabled.keys() + Params{{"ID", timer.id}});

    // Runs after this function has returned, and so keeps copies of the ID and the actions.
    project.onStart.push_back([ID = timer.ID(), actions](Box& box) {
        // The actions count from 1 in each timer. Their steps are therefore filed under the
        // timer's ID, a comma and the number, as 1 alone would be the same for all timers.
        for (int number = 1; const WeekAction& action : actions) {
            Record record = recordOf(number++, action.name, action.time);
            record["days"] = action.days;
            box.service<TimerService>().weeks[ID].push_back(record);
            box.service<SceneService>().scene(SceneService::OfAction, ID + ',' + record["ID"]).steps = action.steps;
        }
    });
    return timer;
}

void furnishTimers(Project& house)
{
    constexpr auto workdays = "1,2,3,4,5";
    constexpr auto weekend = "6,7";
    constexpr auto daily = "1,2,3,4,5,6,7";
    house.place("Villa").category("timer");
    // Only registers the function; the calendar stays empty until the box starts.
    house.onStart.push_back(fillCalendar);

    Category& clocks = house.place("Villa").category("timer_2");
    addWeekTimer(house, clocks.group("Blinds"), "Bedroom blinds", true,
                 {{"Open for work", {6, 45}, workdays, bedroomBlinds(house, 0)},
                  {"Lie-in", {9, 0}, weekend, bedroomBlinds(house, 0)},
                  {"Midday shade", {12, 30}, "3,6,7", bedroomBlinds(house, 60)},
                  {"Close at night", {21, 30}, daily, bedroomBlinds(house, 100)}});
    addWeekTimer(house, clocks.group("Blinds"), "Summer shade", false,
                 {{"Lower", {11, 0}, daily, {sliderStep(house.function("Living room", "South window"), "Blind", 70)}},
                  {"Raise", {17, 30}, daily, {sliderStep(house.function("Living room", "South window"), "Blind", 0)}}});
    // The two lists of days for switching off complete each other, so the lights go out once on
    // each day, later on Friday and Saturday.
    addWeekTimer(house, clocks.group("Lights"), "Outdoor lights", true,
                 {{"On at dusk", {18, 15}, daily, outdoorLights(house, "ON")},
                  {"Off", {22, 30}, "1,2,3,4,7", outdoorLights(house, "OFF")},
                  {"Off, late nights", {23, 55}, "5,6", outdoorLights(house, "OFF")}});
    // Without actions the loop at the start does nothing, so this timer gets no entry in `weeks`.
    addWeekTimer(house, clocks.group("Lights"), "Spare", false, {});
}

} // namespace lumo::box
