#pragma once

#include <QObject>

#include <memory>

namespace lumo {

/// Owns a Qt object that may be in the middle of one of its own signals when it is let go.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

template <class Object>
using LateDeleted = std::unique_ptr<Object, DeleteLater>;

} // namespace lumo
