/*
 * Two legs, each with its own app: the calendar with its day editor, and the week timer with its
 * minutes.
 */
#include "scenes/timers/calendar/myAffDay.h"
#include "scenes/timers/day/myLineTimer.h"
#include "scenes/timers/week/myLineTimerWeek.h"
#include "tour/Tour.h"

namespace lumo {
namespace {

const Tour::Leg calendar("calendar", [](const Tour& tour) {
    AppDriver app(tour.app());
    if (!app.open("Villa", "timer"))
        return;
    tour.save("calendar", app.picture());

    for (const myAffDay* day : app.all<myAffDay>()) {
        // The timer lines below are looked for only after today has been tapped.
        if (day->etat == State::today)
            app.tap(*day);
    }
    app.tap(*app.all<myLineTimer>().at(0));
    app.tap(app.find("end.mcDate"));
    tour.save("day-editor", app.picture());
    // Needs a second timer line, as at(1) counts from 0.
    app.tap(*app.all<myLineTimer>().at(1));
    tour.save("day-editor-monthly", app.picture());
});

const Tour::Leg weekTimer("week-timer", [](const Tour& tour) {
    AppDriver app(tour.app());
    if (!app.open("Villa", "timer_2"))
        return;
    app.tapTile("Bedroom blinds");
    app.tap("09:00");
    app.tap("09:00");
    app.tap(app.find("mcMinutes"));
    tour.save("week-timer", app.picture());
});

} // namespace
} // namespace lumo
