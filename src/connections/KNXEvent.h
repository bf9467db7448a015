#pragma once

#include "connections/DecodedValue.h"

namespace lumo {

/// One report of the box: a group address and its value.
struct ValueEvent {
    QString adr;
    DecodedValue data;
};

/// The value event on `Globals.instance`.
struct KNXEvent {
    QString type; ///< See `statusEventName`.
    ValueEvent data;
};

/// The type of the events that carry the values of one group address of one interface.
inline QString statusEventName(const QString& int_ID, const QString& adr)
{
    return int_ID + u'_' + adr;
}

} // namespace lumo
