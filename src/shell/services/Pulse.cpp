#include "shell/services/Pulse.h"

#include <cmath>

namespace lumo {
namespace {

constexpr int tickMs = 20;
constexpr double ticksPerRadian = 20;

} // namespace

Pulse::Pulse(std::function<void(double)> show)
    : show_(std::move(show)),
      timer_(tickMs, [this] { show_(0.1 + 0.9 * std::abs(std::cos(timer_.currentCount() / ticksPerRadian))); })
{
}

void Pulse::setRunning(bool running)
{
    if (running) {
        timer_.start();
    } else if (timer_.running()) {
        timer_.stop();
        show_(1);
    }
}

} // namespace lumo
