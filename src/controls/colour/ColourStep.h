#pragma once

#include "connections/RGBValue.h"
#include "controls/sliders/DraggedControl.h"

namespace lumo {

/// The scene step of a colour that is written with these datapoint types.
SliderStep colourStep(const RGBValue& colour, const QString& DPT);

/// The types of the single channels, as a scene keeps them: "5.001|5.001|5.001".
QString channelTypes(const ControlParams& param);

} // namespace lumo
