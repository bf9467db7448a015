#pragma once

#include "shell/services/Globals.h"

namespace lumo {

/// The host that an interface names; none, or "local", is the box itself.
inline QString hostOrBox(const QString& host)
{
    return host.isEmpty() || host == u"local" ? Globals.box_IP : host;
}

} // namespace lumo
