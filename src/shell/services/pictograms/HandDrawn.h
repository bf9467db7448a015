#pragma once

#include "shell/services/pictograms/Sketch.h"

/// The pictograms that the icon font lacks.
namespace lumo::HandDrawn {

Sketch absence();
Sketch presence();
Sketch buildingProtection();
Sketch floorLamp();
Sketch blind();
Sketch blindUp();
Sketch blindDown();
Sketch slatsOpen();
Sketch slatsClosed();
Sketch awning();
Sketch curtains();
Sketch rollerShutter();
Sketch window();
Sketch intercom();
Sketch radiator();
Sketch heating();
Sketch fan();
Sketch fanOff();
Sketch valve();
Sketch cursor();
Sketch sun();
Sketch cloud();
Sketch sunAndCloud();
Sketch rain();
Sketch storm();
Sketch socket();
Sketch upDown();

/// One of `count` equal pieces of a ring, clockwise from the top.
Sketch wheelSegment(int index, int count);

} // namespace lumo::HandDrawn
