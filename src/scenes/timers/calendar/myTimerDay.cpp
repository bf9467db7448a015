/*
 * Draws one timer as a line of a calendar day: a ring that is filled when the timer is active, the
 * time with the shortened name, and an arrow on the timer's first day.
 */
#include "scenes/timers/calendar/myTimerDay.h"

#include "shell/services/Drawing.h"
#include "shell/services/Globals.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr int nameLimit = 11;
constexpr QRectF face{0, 0, myTimerDay::size.width(), myTimerDay::size.height() - 1};
constexpr double middle = face.center().y();

} // namespace

myTimerDay::myTimerDay(const CalendarTimer& timer, bool firstDay) : actif(timer.activ())
{
    const QPainterPath dot = circle({4.2, middle}, 1.9);
    addPart<Shape>("mcFond", roundedRect(face, 3)).setVisible(actif);
    addPart<Shape>("mcFondActif", dot).setVisible(actif);
    addPart<Shape>("mcExtActif", dot, Stroke{0.8});
    // On a first day the text ends at 97 instead of 103, which keeps it clear of the arrow that
    // reaches from 98 to 102.
    addLabel(*this, "mcTxt", face.adjusted(10, 0, firstDay ? -6 : 0, 0), {11},
             clockText(timer.hours(), timer.minutes()) + ' ' + Globals.limit_txt(timer.t_name(), nameLimit));
    const double tip = face.right() - 1;
    addPart<Shape>("mcTxt2", polygon({{tip - 4, middle - 3}, {tip, middle}, {tip - 4, middle + 3}}))
        .setVisible(firstDay);
    codeCouleur.setColorTimerDate(*this, actif);
}

} // namespace lumo
