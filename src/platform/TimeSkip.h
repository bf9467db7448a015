#pragma once

#include <QtGlobal>

namespace lumo::Clock {

/// Moves the virtual clock on and fires nothing, as if the process had been stopped for so long. Each timer that has
/// become due then fires once.
void skipVirtual(qint64 ms);

} // namespace lumo::Clock
