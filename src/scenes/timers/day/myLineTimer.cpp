/*
 * Draws one timer as a row of the day editor, with its time, name, active dot and first-day arrow.
 * The row keeps its record in param, which lets the list tell which timer was tapped, and setColor
 * switches only its selection and colours.
 */
#include "scenes/timers/day/myLineTimer.h"

#include "shell/services/Dates.h"
#include "shell/services/Drawing.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr QRectF zone({}, myLineTimer::size);
constexpr QRectF face = zone.adjusted(0, 1.5, 0, -1.5);
constexpr double middle = zone.center().y();
constexpr double skippedOpacity = 0.5;

} // namespace

// The record has been moved into param, so actif has to read it from there; param is declared
// first and is therefore ready.
myLineTimer::myLineTimer(std::shared_ptr<CalendarTimer> record, QDate day)
    : param(std::move(record)), actif(param->activ())
{
    const bool firstDay = param->startsOn(Dates::midnight(day));
    const double tip = face.right() - 9;
    addPart<Shape>("mcFond", roundedRect(face, Look::fieldRadius));
    addPart<Shape>("btnSelectExt", circle({16, middle}, 6), Stroke{1.2});
    addPart<Shape>("btnSelectFond", circle({16, middle}, 3.5)).setVisible(actif);
    addLabel(*this, "mcNom", face.adjusted(31, 0, firstDay ? -20 : -6, 0), {15},
             clockText(param->hours(), param->minutes()) + "  " + param->t_name());
    addPart<Shape>("mcSymbolFirst", polygon({{tip - 7, middle - 5}, {tip, middle}, {tip - 7, middle + 5}}))
        .setVisible(firstDay);
    addPart<Zone>("mcZn", zone);
    setOpacity(param->skips(day) ? skippedOpacity : 1);
    setColor(State::unselect);
}

void myLineTimer::setColor(State state)
{
    select = state == State::select;
    // Selection outranks activity: a selected row looks selected whether its timer is active or
    // not.
    codeCouleur.setColorLineTimer(*this, select ? State::select : actif ? State::actif : State::inactif);
}

} // namespace lumo
