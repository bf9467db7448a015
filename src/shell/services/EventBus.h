#pragma once

#include "platform/Signal.h"

#include <QHash>
#include <QString>

#include <map>

namespace lumo {

struct KNXEvent;

/// Whatever listens on the bus.
class EventListener {
public:
    virtual void setStatus(const KNXEvent& event) = 0;

protected:
    EventListener() = default;
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;
    virtual ~EventListener() = default;

private:
    friend class EventBus;

    /// By event type. The listener owns them, so that one that is gone is never called.
    std::map<QString, Subscription> subscriptions_;
};

/// Carries the value events of the box to the elements that show them, at once and in the order of registration.
class EventBus {
public:
    /// Adding a listener again for the same type changes nothing.
    void addEventListener(const QString& type, EventListener& listener);
    void removeEventListener(const QString& type, EventListener& listener);
    void dispatchEvent(const QString& type, const KNXEvent& event);

private:
    QHash<QString, Signal<const KNXEvent&>> listeners_;
};

} // namespace lumo
