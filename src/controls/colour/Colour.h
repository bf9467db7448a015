#pragma once

#include "connections/ControlStatus.h"
#include "connections/RGBValue.h"
#include "platform/Node.h"

/// The arithmetic of coloured light.
namespace lumo {

/// A colour without its brightness: whole numbers up to 255, which the largest channel reaches.
struct Hue {
    int _R = 255;
    int _G = 255;
    int _B = 255;
    int _W = 255;

    static Hue of(Rgb rgb) { return {qRed(rgb), qGreen(rgb), qBlue(rgb), 0}; }
    Rgb rgb() const { return qRgb(_R, _G, _B) & 0xFFFFFF; }

    /// The channels in per cent at this brightness, made whole by `whole`.
    RGBValue lit(double brightness, double (*whole)(double)) const;

    bool operator==(const Hue&) const = default;
};

/// A reported colour, taken apart.
struct ReportedLight {
    double brightness;
    /// A light that is off has none.
    std::optional<Hue> hue;
};

/// Nothing until red, green and blue have all been reported. A white channel that has not counts as dark.
std::optional<ReportedLight> lightOf(const ControlStatus& status, bool withWhite = false);

/// The colour at an offset from the centre of a wheel: white there, pure from `radius` on, red at the top and on
/// through yellow to the left.
Rgb wheelColour(QPointF offset, double radius);

/// The offset, in whole pixels, at which such a wheel shows the hue.
QPoint wheelPoint(const Hue& hue, double radius);

} // namespace lumo
