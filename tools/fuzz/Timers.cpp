#include "box/services/TimerService.h"
#include "fuzz/Target.h"
#include "scenes/timers/calendar/myAffDay.h"
#include "scenes/timers/day/myCmdTimer.h"
#include "scenes/timers/day/myLineTimer.h"
#include "scenes/timers/week/myTimerWeek.h"

namespace lumo {
namespace {

void editToday(Rig& rig)
{
    const auto& categories = rig.categories();
    rig.show(**std::ranges::find(categories, QString("timer"), &ThemeRecord::c_type));
    rig.paint();
    const auto days = rig.all<myAffDay>();
    rig.tap(**std::ranges::find(days, State::today, &myAffDay::etat));
    if (const auto rows = rig.all<myLineTimer>(); !rows.empty())
        rig.tap(*rows.front());
    rig.touchAround(12, &rig.first<myCmdTimer>());
}

void editWeek(Rig& rig)
{
    rig.show(rig.tileTitled("Villa/Bedroom blinds"));
    rig.touchAround(12, &rig.first<myTimerWeek>());
}

/// The box's answer to the loading and the saving of the calendar or, if it speaks of actions, of a week timer.
const Target timers("timers", [](Rig& rig, const QByteArray& input) {
    using Service = box::TimerService;
    if (!worthTheTrip(isXml(input)))
        return;
    rig.begin(input);
    for (const char* path : {Service::rangePath, Service::saveDayPath, Service::weekPath, Service::saveWeekPath})
        rig.box.http().serve(path, box::Reply::xml(input));
    input.contains("action_") ? editWeek(rig) : editToday(rig);
});

} // namespace
} // namespace lumo
