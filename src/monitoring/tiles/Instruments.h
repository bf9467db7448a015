#pragma once

#include "platform/Node.h"

/// The hand-drawn parts of the weather and energy tiles. Each is drawn into the given part, around that part's origin,
/// in one colour at several strengths; the part is handed back.
namespace lumo::Instruments {

/// A ring of marks with north at the top.
Node& drawCompassCard(Node& part);
/// A house seen from above, with its front to the top.
Node& drawHousePlan(Node& part);
/// The sun on the compass card, in the north.
Node& drawBearing(Node& part);
/// Shows a wind that comes from the top.
Node& drawVane(Node& part);
Node& drawWindsock(Node& part);

/// A quarter of the sky above a horizon that runs to the right.
Node& drawQuadrant(Node& part);
/// The sun on that horizon.
Node& drawSunbeam(Node& part);

Node& drawSun(Node& part);
/// A wedge from x -40 to 40, and at 80 the place for what lies beyond it.
Node& drawBrightnessScale(Node& part);
Node& drawBrightnessPointer(Node& part);

/// Where a temperature lies on the thermometer, which ends at -25 and 45 degrees.
double thermometerY(double degrees);
Node& drawThermometer(Node& part);
/// The liquid from the bulb up to this y.
QRectF thermometerColumn(double top);
Node& drawThermometerPointer(Node& part);

Node& drawCloud(Node& part);
/// These two lie under the cloud, around the same origin.
Node& drawDrops(Node& part);
Node& drawDryMark(Node& part);

Node& drawMeterDial(Node& part);
/// Points up and to the right.
Node& drawTrendArrow(Node& part);

} // namespace lumo::Instruments
