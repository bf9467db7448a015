/*
 * Keeps one signal for each event type and hands an event only to the listeners of that type.
 */
#include "shell/services/EventBus.h"

namespace lumo {

void EventBus::addEventListener(const QString& type, EventListener& listener)
{
    Subscription& subscription = listener.subscriptions_[type];
    if (!subscription.active())
        subscription = listeners_[type].subscribe([&listener](const KNXEvent& event) { listener.setStatus(event); });
}

void EventBus::removeEventListener(const QString& type, EventListener& listener)
{
    // The subscription goes first, so that a signal which has lost its last listener is found
    // empty and dropped.
    listener.subscriptions_.erase(type);
    if (const auto found = listeners_.find(type); found != listeners_.end() && found->empty())
        listeners_.erase(found);
}

void EventBus::dispatchEvent(const QString& type, const KNXEvent& event)
{
    if (const auto found = listeners_.find(type); found != listeners_.end())
        (*found)(event);
}

} // namespace lumo
