/*
 * Shows a date as three boxes that the arrows step, behind a tick that says whether it counts.
 * Presses and steps end in f_onPress with `timerDate`, which showDate() sets together with the
 * texts. tick() and unselect() both go through rest(), so changing the tick also ends a selection.
 */
#include "scenes/timers/fields/myTimerDate.h"

#include "platform/Numbers.h"
#include "scenes/timers/model/DateStep.h"
#include "shell/services/Dates.h"
#include "shell/services/codeCouleur.h"

#include <QLocale>

namespace lumo {

myTimerDate::myTimerDate(const QString& label, QDate date)
    : SteppedField(295, 0), actualDate(Dates::today()), label_(addFieldLabel(label)), tickMark_(addEnableBox()),
      dayText_(addBox("mcDate", slot(42, 50), State::select_D)),
      monthText_(addBox("mcMonth", slot(96, 117), State::select_M)),
      yearText_(addBox("mcYears", slot(217, 70), State::select_Y))
{
    showDate(date);
    tickMark_.setVisible(false);
    rest(State::unselect);
}

Node& myTimerDate::addEnableBox()
{
    addPart<Zone>("mcZn", slot(-2, 44)).onPress = [this] {
        if (!reacts())
            return;
        tick(!select);
        f_onPress(timerDate);
    };
    Node& mcBtnActif = addPart("mcBtnActif");
    // The mark lies over the zone added before it and must let the press through to that zone.
    mcBtnActif.setTouchable(false);
    mcBtnActif.setX(indent + 14);
    mcBtnActif.addPart<Shape>("mcExt", roundedRect(centredRect(24, 24), 6), Stroke{1.5});
    return mcBtnActif.addPart<Shape>("mcFond", polyline({{-6, 0.5}, {-2, 4.5}, {6, -4.5}}), Stroke{2.4});
}

void myTimerDate::init(std::optional<QDate> date, bool ticked, const QString& label)
{
    label_.setText(label);
    showDate(date.value_or(Dates::today()));
    tick(ticked && date);
    setVisible(true);
}

void myTimerDate::setState(bool on)
{
    // Must come before unselect(), which reads `actif` to choose between the usable and the greyed
    // look.
    actif = on;
    unselect();
}

void myTimerDate::setColor(State state)
{
    codeCouleur.setColorDate(*this, state);
}

void myTimerDate::step(State box, int direction)
{
    const DatePart stepped = box == State::select_D   ? DatePart::day
                             : box == State::select_M ? DatePart::month
                                                      : DatePart::year;
    // With 31 January shown, the day arrow up changes nothing and the month arrow up gives the
    // last day of February. A date before `actualDate` jumps to it on either arrow. The report
    // follows even when the date stayed the same.
    showDate(stepDate(timerDate, stepped, direction, actualDate));
    f_onPress(timerDate);
}

void myTimerDate::tick(bool ticked)
{
    select = ticked;
    tickMark_.setVisible(ticked);
    rest(ticked ? State::unselect : State::inactif);
}

void myTimerDate::showDate(QDate date)
{
    timerDate = date;
    dayText_.setText(twoDigits(date.day()));
    // The month has its English name in every language.
    monthText_.setText(QLocale::c().monthName(date.month()));
    yearText_.setText(QString::number(date.year()));
}

} // namespace lumo
