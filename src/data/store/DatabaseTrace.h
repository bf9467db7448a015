/*
 * Passes database trace lines on only while `Globals.viewTraceSyncroDB` is set.
 */
#pragma once

#include "platform/Trace.h"
#include "shell/services/Globals.h"

namespace lumo {

inline void traceDatabase(const QString& line)
{
    if (Globals.viewTraceSyncroDB)
        Trace::line(line);
}

} // namespace lumo
