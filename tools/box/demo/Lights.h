#pragma once

#include "box/project/Project.h"

#include <array>

namespace lumo::box {

/// Red, green and blue in percent.
using Colour = std::array<double, 3>;

/// Addresses: "switch", "switch status".
Function& addSwitch(Group& group, const QString& name, bool on);
/// Addresses: "switch", "brightness", each with its " status".
Function& addDimmer(Group& group, const QString& name, double brightness);
/// Addresses: "switch"; "red", "green", "blue", each with its " status"; "colour" takes all three at once. The panel
/// has the wheel and a brightness slider, which write the single channels unless the light is `packed`.
Function& addColourLight(Group& group, const QString& name, Colour colour, bool packed = false);
/// Addresses: "switch"; "red", "green", "blue", "white", each with its " status". The panel has two vertical sliders.
Function& addWhiteAndColourStrip(Group& group, const QString& name, Colour colour, double white);

void furnishLights(Project& house);

} // namespace lumo::box
