#pragma once

#include "platform/Node.h"
#include "shell/services/Pictogram.h"

#include <QPainterPath>

namespace lumo {

/// The picture of a pictogram, in a square of `Sketch::grid` around the origin.
struct PictogramArt {
    struct Layer {
        QPainterPath path;
        Rgb colour;
    };

    std::vector<Layer> layers;
    bool tintable = false;
};

/// Drawn when it is first asked for, and kept.
const PictogramArt& artOf(Pictogram pictogram);

} // namespace lumo
