#pragma once

#include <QFont>

namespace lumo {

enum class Weight { regular, medium, semiBold };

/// The app's typeface. It is not hinted, so a text has the same proportions at every scale.
QFont textFont(int pixelSize, Weight weight, double letterSpacing);

} // namespace lumo
