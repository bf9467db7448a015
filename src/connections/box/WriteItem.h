#pragma once

#include "connections/RGBValue.h"
#include "data/store/ControlParams.h"

#include <vector>

namespace lumo {

/// One value for one group address.
struct WriteItem {
    QString adr;
    QString hex;
};

using WriteItems = std::vector<WriteItem>;

/// Whether a piece of the project's data names a group address. Addresses are otherwise opaque.
bool isGroupAddress(const QString& text);

// The items of a write by the element whose parameters are `record`. Those without an address or a value are left out.

WriteItems valueItems(const ControlParams& record, const QString& valeur);
WriteItems channelItems(const ControlParams& record, const RGBValue& colour);
WriteItems packedColourItems(const ControlParams& record, const RGBValue& colour);

/// The line that has the box write all items, `spacing` milliseconds apart if that is positive; "" for no items.
QString writeLine(const WriteItems& items, double spacing = 0);

} // namespace lumo
