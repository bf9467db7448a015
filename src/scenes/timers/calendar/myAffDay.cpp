/*
 * Paints one calendar day as a card with a date band and stacks its timers below. `setTimer`
 * records every timer but draws only those that start within the free area.
 */
#include "scenes/timers/calendar/myAffDay.h"

#include "scenes/timers/calendar/myTimerDay.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr QRectF face = QRectF({}, myAffDay::size).adjusted(1, 1, -1, -1);
constexpr QRectF entryArea{10, 20, face.width() - 20, face.height() - 20};
constexpr double skippedOpacity = 0.3;

} // namespace

// Today takes precedence over `inMonth`. `addParts` reads `cDate` while the members are being
// initialised, so `cDate` must stay declared before `mcTimerList`.
myAffDay::myAffDay(QDate date, bool inMonth, bool today)
    : cDate(date), etat(today     ? State::today
                        : inMonth ? State::actif
                                  : State::inactif),
      mcTimerList(addParts())
{
    mcTimerList.setPosition(entryArea.topLeft());
    setColor(etat);
}

Node& myAffDay::addParts()
{
    const Card card(*this, face, {Look::fieldRadius});
    const QRectF head(face.topLeft(), QSizeF(face.width(), 18));
    QPainterPath band;
    band.addRect(head);
    // Intersecting the band with the card's outline gives it the same rounded upper corners.
    addPart<Shape>("mcFond2", card.mcFond.path().intersected(band));
    addLabel(*this, "mcDate", head.adjusted(10, 0, -10, 0), {Look::headingText, Weight::semiBold},
             QString::number(cDate.day()));
    return addPart("mcTimerList");
}

void myAffDay::setColor(State state)
{
    select = state == State::select;
    codeCouleur.setColorCalendarDay(*this, state);
}

void myAffDay::setTimer(const std::shared_ptr<CalendarTimer>& record, bool firstDay)
{
    // Taken before the timer is added, so the first entry sits at 0. Only the upper edge is
    // compared with the 60 units of height: entries from there on are kept in `timer` but get no
    // node.
    const double y = myTimerDay::size.height() * double(timer.size());
    timer.push_back(record);
    if (y >= entryArea.height())
        return;
    auto& entry = mcTimerList.add<myTimerDay>(*record, firstDay);
    entry.setY(y);
    entry.setOpacity(record->skips(cDate) ? skippedOpacity : 1);
}

} // namespace lumo
