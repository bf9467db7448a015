/*
 * Fades a panel by moving a level between 0 and 4 on a timer. open and close set the direction,
 * and step applies it.
 */
#include "shell/services/Fade.h"

#include "shell/services/Globals.h"

#include <algorithm>

namespace lumo {
namespace {

constexpr int nbrStep = 4;

} // namespace

Fade::Fade(Node& panel) : panel_(panel), timer_(Globals.dt_Move, [this] { step(); })
{
    reset();
}

void Fade::open()
{
    // An owner may hide an open panel and open it again later.
    if (!panel_.visible())
        level_ = 0;
    open_ = true;
    if (level_ < nbrStep)
        timer_.start();
    else
        timer_.stop();
}

void Fade::openAtOnce()
{
    open_ = true;
    level_ = nbrStep;
    // The level is already 4 and the clamp holds it there, so this step just shows the panel
    // fully, reports true and stops the timer.
    step();
}

bool Fade::close()
{
    if (!panel_.visible()) {
        reset();
        return false;
    }
    open_ = false;
    timer_.start();
    return true;
}

void Fade::reset()
{
    timer_.stop();
    open_ = false;
    level_ = 0;
    panel_.setVisible(false);
    panel_.setOpacity(0);
}

void Fade::step()
{
    level_ = std::clamp(level_ + (open_ ? 1 : -1), 0, nbrStep);
    panel_.setOpacity(double(level_) / nbrStep);
    panel_.setVisible(level_ > 0);
    onStep(level_ == nbrStep);
    if (level_ == 0 || level_ == nbrStep)
        timer_.stop();
    // This comes last, after the timer has stopped, so a handler may open the panel again.
    if (level_ == 0)
        onClosed();
}

} // namespace lumo
