#pragma once

#include <QCoreApplication>

#include <memory>

namespace lumo {

/// Owns a Qt object that may be in the middle of one of its own signals when it is let go.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

template <class Object>
using LateDeleted = std::unique_ptr<Object, DeleteLater>;

/// Has `release` let go of static objects while Qt is still there to delete them. Repeating this changes nothing.
template <void (*release)()>
void releaseWithApplication()
{
    [[maybe_unused]] static const bool registered = [] {
        qAddPostRoutine([] {
            release();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        return true;
    }();
}

} // namespace lumo
