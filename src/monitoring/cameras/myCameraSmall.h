#pragma once

#include "monitoring/cameras/CameraView.h"

namespace lumo {

/// A camera in the grid, with its name under the picture.
class myCameraSmall : public CameraView {
public:
    myCameraSmall()
        : CameraView({.size = {318, 205},
                      .card = {4, 4, 310, 197},
                      .window = {4, 4, 310, 166},
                      .name = {18, 170, 282, 31},
                      .nameSize = Look::bodyText,
                      .markSize = 56})
    {
    }
};

} // namespace lumo
