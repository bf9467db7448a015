/*
 * Holds the one global finger state and signals its changes, always after the state is updated, so
 * that listeners read the new values.
 */
#include "platform/Touch.h"

#include <utility>

namespace lumo {
namespace {

QPointF finger;
bool down = false;
Signal<> pressed;
Signal<> moved;
Signal<Release> released;

} // namespace

QPointF Touch::position()
{
    return finger;
}

bool Touch::isDown()
{
    return down;
}

Subscription Touch::onPress(std::function<void()> listener)
{
    return pressed.subscribe(std::move(listener));
}

Subscription Touch::onMove(std::function<void()> listener)
{
    return moved.subscribe(std::move(listener));
}

Subscription Touch::onRelease(std::function<void(Release)> listener)
{
    return released.subscribe(std::move(listener));
}

Subscription Touch::onNextRelease(std::function<void(Release)> listener)
{
    return released.subscribeOnce(std::move(listener));
}

void Touch::place(QPointF position)
{
    // The position is kept while the finger is up as well, but only a real change while it is down
    // is signalled.
    if (std::exchange(finger, position) != position && down)
        moved();
}

void Touch::begin(const std::function<void()>& deliver)
{
    // Set before the delivery, so that code run by it already finds the finger down.
    down = true;
    deliver();
    pressed();
}

void Touch::end(Release release)
{
    // A second end without a new press does nothing.
    if (std::exchange(down, false))
        released(release);
}

} // namespace lumo
