/*
 * Draws an upright groove with optional marks on both sides, and a bar whose length is renewed
 * with each reading.
 */
#include "controls/sliders/faces/BarFace.h"

namespace lumo {
namespace {

constexpr double radius = 8;

/// The groove from the origin down, with round ends.
QPainterPath groove(double length)
{
    return capsule({-radius, -radius, 2 * radius, length + 2 * radius});
}

QPainterPath graduation()
{
    constexpr int divisions = 20;
    QPainterPath marks;
    for (int mark = 0; mark <= divisions; ++mark) {
        // The 0.75 is half a mark's thickness and centres it on its place. Mark 5 has share 0.25
        // and place 47.5, so it starts at 46.75, and as a multiple of 5 it is long.
        const double y = risingTrack.placeOf(double(mark) / divisions) - 0.75;
        const double length = mark % 5 == 0 ? 14 : 7;
        marks.addRect(radius + 8, y, length, 1.5);
        marks.addRect(-radius - 8 - length, y, length, 1.5);
    }
    return marks;
}

} // namespace

BarFace::BarFace(Node& slider, const ControlParams& param, Marks marks)
    : VerticalFace(slider, param, param.label("unit"),
                   {.track = risingTrack, .valueBox = {-83, -18, 69, 36}, .cursorX = 48.5, .cursorWidth = 67}),
      bar_(mcStatusDisplay.add<Shape>())
{
    mcStatusFond.add<Shape>(groove(2 * SliderTrack::reach)).setY(-SliderTrack::reach);
    if (marks == graduated)
        mcStatusFond.add<Shape>(graduation());
}

void BarFace::show(const Reading& reading)
{
    VerticalFace::show(reading);
    // At the minimum the place is 95 and the length 0, which leaves a dot; at the maximum, -95
    // gives the full 190.
    bar_.setPath(groove(track.minimumEnd - reading.place));
}

} // namespace lumo
