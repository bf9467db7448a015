#pragma once

#include "shell/services/BuildSettings.h"

#include <QSizeF>

namespace lumo {

/// What a display profile stands for.
struct ProfileTraits {
    /// What the app runs on, which decides who scales its picture and which events it listens to.
    enum Host { tablet, phone, web, desktop };
    /// The side of the design size that follows the proportions of the screen.
    enum Stretch { none, width, height };

    static const ProfileTraits& of(DisplayProfile profile);

    bool portrait() const { return design.height() > design.width(); }
    /// The window to open where the platform does not fill the screen with it.
    QSize windowSize() const;
    /// Sets the design size, and what follows from it, in `Globals`.
    void applySizes(QSizeF screen) const;

    Host host;
    QSize design;
    Stretch stretch = none;
};

} // namespace lumo
