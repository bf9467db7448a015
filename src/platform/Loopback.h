#pragma once

#include <QString>

/// The guard of tests and tools: while it is on, every client of this layer fails at once for a host outside
/// 127.0.0.0/8, before a name is resolved or a packet leaves.
namespace lumo::Loopback {

void setEnforced(bool enforced);
bool permits(const QString& host);

} // namespace lumo::Loopback
