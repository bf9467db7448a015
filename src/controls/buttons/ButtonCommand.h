#pragma once

#include "data/store/ControlParams.h"

namespace lumo {

/// What a command button writes and records. It is a value, so that a release still goes out when its button has gone.
struct ButtonCommand {
    ControlParams param;
    QString ID;
    bool dimmed = false;

    /// These give the command for the scene recorder; it is empty when there was nothing to write.
    QString sendPress() const;
    QString sendRelease() const;

    /// While a scene is recorded, makes `command` the button's step, `delay` milliseconds after the press.
    void record(const QString& command, bool select, double delay = 0) const;
};

} // namespace lumo
