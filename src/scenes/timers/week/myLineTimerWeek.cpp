/*
 * Shows one action of a week timer as an editable row. setParam() copies the action into the row
 * and getParam() writes the row back, so edits stay in the row until then. The days have no list
 * of their own: the visibility of the marks is the selection.
 */
#include "scenes/timers/week/myLineTimerWeek.h"

#include "shell/services/Drawing.h"
#include "shell/services/codeCouleur.h"

namespace lumo {

myLineTimerWeek::myLineTimerWeek(const WeekTimerAction& action)
    : timeText_(addTime()),
      nameInput(addPart("mcName").addPart<TextInput>("texte", nameColumn, TextStyle{Look::smallText}))
{
    constexpr double markRadius = 6.5;
    Node& mcWeekDays = addPart("mcWeekDays");
    for (int weekday = 1; Node * &mark : marks_) {
        const QPointF centre = dayColumn(weekday).center();
        // This faint ring stays when the mark over it is hidden, so an unselected day can still be
        // seen.
        mcWeekDays.add<Shape>(circle(centre, markRadius - 0.5), Stroke{1}).setOpacity(0.35);
        mark = &mcWeekDays.addPart<Shape>("mcDay" + std::to_string(weekday++), circle(centre, markRadius));
    }
    addPart<Zone>("mcZn", QRectF({}, size));
    setColor(State::unselect);
    setParam(action);
}

Text& myLineTimerWeek::addTime()
{
    addPart<Shape>("mcFond", roundedRect(QRectF({}, size).adjusted(10, 1.5, -10, -1.5), Look::fieldRadius));
    return addLabel(*this, "mcTime", timeColumn, {15});
}

void myLineTimerWeek::setParam(const WeekTimerAction& action)
{
    setTime(action.hours(), action.minutes());
    nameInput.setText(action.t_name());
    for (int weekday = 1; Node * mark : marks_)
        mark->setVisible(action.runsOn(weekday++));
}

void myLineTimerWeek::getParam(WeekTimerAction& action) const
{
    QStringList days;
    for (size_t index = 0; index < marks_.size(); ++index) {
        // Index 0 is Monday, so visible marks at 0 and 2 give "1,3". Without a visible mark the
        // text is empty.
        if (marks_[index]->visible())
            days << QString::number(index + 1);
    }
    // Only these four keys are written; the others in the action, such as its ID, stay as they
    // are.
    action.set("hours", hours_);
    action.set("minutes", minutes_);
    action.set("t_name", nameInput.text());
    action.set("days", days.join(','));
}

void myLineTimerWeek::setColor(State state)
{
    select = state == State::select;
    codeCouleur.setColorLineTimerWeek(*this, state);
}

void myLineTimerWeek::setTime(int hours, int minutes)
{
    hours_ = hours;
    minutes_ = minutes;
    timeText_.setText(clockText(hours, minutes));
}

bool myLineTimerWeek::toggleDayAt(double x)
{
    for (int weekday = 1; Node * mark : marks_) {
        const QRectF column = dayColumn(weekday++);
        // The right edge is left out, so that where two columns meet, `x` falls in only one. A
        // false answer tells the caller that the press hit no day.
        if (x >= column.left() && x < column.right()) {
            mark->setVisible(!mark->visible());
            return true;
        }
    }
    return false;
}

} // namespace lumo
