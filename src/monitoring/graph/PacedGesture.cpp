/*
 * Runs a tick on a timer from begin until the next release, which stops the timer before it calls
 * the end.
 */
#include "monitoring/graph/PacedGesture.h"

#include "shell/services/Globals.h"

namespace lumo {

PacedGesture::PacedGesture()
    : timer_(Globals.dt_Send, [this] {
          ticked_ = true;
          tick_();
      })
{
}

void PacedGesture::begin(std::function<void()> tick, std::function<void(Release)> end)
{
    tick_ = std::move(tick);
    ticked_ = false;
    timer_.restart();
    release_ = Touch::onNextRelease([this, end = std::move(end)](Release release) {
        timer_.stop();
        end(release);
    });
}

void PacedGesture::abandon()
{
    timer_.stop();
    // Without its subscription the end is no longer called.
    release_.reset();
}

} // namespace lumo
