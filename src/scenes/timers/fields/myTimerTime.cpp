/*
 * Shows hours and minutes in two boxes and steps the selected one. An arrow press, or a repeat
 * while it is held, goes through step(), which changes one number and then redraws and reports
 * both.
 */
#include "scenes/timers/fields/myTimerTime.h"

#include "platform/Numbers.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr int repeatMs = 200;
constexpr double boxWidth = 54;
constexpr double pointWidth = 14;

int goRound(int value, int direction, int count)
{
    // The clamp first brings a stray value into range, and adding `count` keeps the sum from going
    // negative. With 24, 0 down gives (0 - 1 + 24) % 24 = 23 and 23 up gives 0; with 60, 75 up
    // counts as 59 and gives 0.
    return (std::clamp(value, 0, count - 1) + direction + count) % count;
}

} // namespace

myTimerTime::myTimerTime()
    : SteppedField(2 * boxWidth + pointWidth + 12, repeatMs),
      hoursText_(addBox("mcHours", slot(0, boxWidth), State::select_H)),
      minutesText_(addBox("mcMinutes", slot(boxWidth + pointWidth, boxWidth), State::select_M))
{
    addLabel(*this, "mcPoint", slot(boxWidth, pointWidth), {.size = Look::headingText, .align = Align::centre}, ":");
    showTime();
    rest(State::unselect);
}

void myTimerTime::init(int hours, int minutes)
{
    // Only the selection goes; the arrows and colours stay as they were until setState() or
    // unselect() calls rest().
    selected_.reset();
    Hours = hours;
    Minutes = minutes;
    showTime();
}

void myTimerTime::setState(bool on)
{
    actif = on;
    rest(on ? State::unselect : State::inactif);
}

void myTimerTime::setColor(State state)
{
    codeCouleur.setColorHours(*this, state);
}

void myTimerTime::step(State box, int direction)
{
    if (box == State::select_H)
        Hours = goRound(Hours, direction, 24);
    else
        Minutes = goRound(Minutes, direction, 60);
    showTime();
    f_onChange(Hours, Minutes);
}

void myTimerTime::showTime()
{
    hoursText_.setText(twoDigits(Hours));
    minutesText_.setText(twoDigits(Minutes));
}

} // namespace lumo
