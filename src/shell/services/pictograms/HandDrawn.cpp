/*
 * Builds pictograms from lines, boxes, discs, polygons and curves on a square whose middle is (12,
 * 12), with y growing downwards. Drawing calls and cuts change the sketch they are called on and
 * can be chained, while turning, moving and scaling give a new sketch. The order of steps matters
 * throughout: a cut removes only what is already there, so parts added later stay whole. Small
 * helpers provide shapes used by several pictures, such as the house, the chevron, the hanging
 * slats and the ring of turned copies.
 */
#include "shell/services/pictograms/HandDrawn.h"

namespace lumo::HandDrawn {
namespace {

Sketch house()
{
    return Sketch().line({{4, 20.5}, {4, 9.5}, {12, 3}, {20, 9.5}, {20, 20.5}, {4, 20.5}});
}

// The arms rise at 45 degrees, so the height equals halfWidth: chevronUp(16, 4.5) runs from (7.5,
// 20.5) over (12, 16) to (16.5, 20.5).
Sketch chevronUp(double top, double halfWidth)
{
    return Sketch().line({{12 - halfWidth, top + halfWidth}, {12, top}, {12 + halfWidth, top + halfWidth}}, 2.2);
}

Sketch headRail()
{
    return Sketch().box(2, 2.5, 20, 3, 1);
}

// Slats are 2 high and start every 3.25, which leaves gaps of 1.25. Four of them start at 7,
// 10.25, 13.5 and 16.75.
Sketch hangingSlats(int count)
{
    Sketch sketch = headRail();
    for (int i = 0; i < count; ++i)
        sketch.box(4, 7 + 3.25 * i, 16, 2);
    return sketch;
}

/// Three slats on their cord, seen from the side.
Sketch slatsAt(double degrees, double length)
{
    Sketch sketch = Sketch().line({{12, 2}, {12, 22}}, 1);
    // Each slat turns about its own middle, so it stays centred on the cord at any angle.
    for (const double y : {5.5, 12.0, 18.5})
        sketch.add(Sketch().line({{12 - length / 2, y}, {12 + length / 2, y}}, 2.2).turned(-degrees, {12, y}));
    return sketch;
}

// Spreads copies evenly over a full turn, the first one unturned: a count of 4 gives 0, 90, 180
// and 270 degrees. The spoke must be drawn off the middle.
Sketch around(const Sketch& spoke, int count)
{
    Sketch sketch;
    for (int i = 0; i < count; ++i)
        sketch.add(spoke.turned(360.0 * i / count));
    return sketch;
}

Sketch raisedCloud()
{
    return cloud().scaled(0.9).moved(0, -3.2);
}

} // namespace

/// The empty house in a viewfinder: the graph's zoom key shows this picture too.
Sketch absence()
{
    return around(Sketch().line({{2, 7}, {2, 2}, {7, 2}}), 4)
        .line({{7, 17.3}, {7, 10.3}, {12, 6.2}, {17, 10.3}, {17, 17.3}, {7, 17.3}}, 1.8);
}

Sketch presence()
{
    // The cut trims the body before it joins the house, leaving round shoulders with a flat edge
    // at 18. Cutting the finished sketch instead would also remove part of the floor line at 20.5.
    return house().disc({12, 11}, 2.2).add(Sketch().box(8, 14.2, 8, 8, 3).cut(Sketch().box(6, 18, 12, 6, 0)));
}

Sketch buildingProtection()
{
    // The spokes start at 12.4, just past the middle, so that the six overlap there. They are
    // turned first and moved afterwards; the other way round they would not meet in one point.
    return house().add(around(Sketch().line({{12, 12.4}, {12, 7.9}}, 1.6), 6).moved(0, 1.4));
}

Sketch floorLamp()
{
    return Sketch()
        .polygon({{8.5, 2}, {15.5, 2}, {18.5, 11}, {5.5, 11}})
        .line({{12, 10}, {12, 20.5}})
        .line({{8, 21}, {16, 21}});
}

Sketch blind()
{
    // The extra box at 20 continues the spacing of the four slats, as 7 + 4 × 3.25 = 20.
    Sketch sketch = hangingSlats(4).box(4, 20, 16, 2);
    // Takes the right end off every slat, from x = 14.6, but starts below the head rail, which
    // ends at 5.5. The loop then restores the two upper slats, so only the lower three stay short
    // and leave room for the cord and its knob.
    sketch.cut(Sketch().box(14.6, 6, 8, 18, 0));
    for (const double y : {7.0, 10.25})
        sketch.box(4, y, 16, 2);
    return sketch.line({{18, 5}, {18, 17}}, 1.2).disc({18, 18}, 1.9);
}

Sketch blindUp()
{
    return hangingSlats(2).add(chevronUp(16, 4.5));
}

Sketch blindDown()
{
    // Turning about y = 19.7 flips the chevron in place: its tip goes from 17.8 to 21.6, clear of
    // the third slat, which ends at 15.5.
    return hangingSlats(3).add(chevronUp(17.8, 3.6).turned(180, {12, 19.7}));
}

Sketch slatsOpen()
{
    return slatsAt(0, 13);
}

// At 50 degrees a slat of length 11 is about 8.4 high, more than the 6.5 between slat centres.
Sketch slatsClosed()
{
    // Steep enough that each slat reaches past the next, as the slats of a closed blind do.
    return slatsAt(50, 11);
}

Sketch awning()
{
    Sketch sketch = Sketch().polygon({{4.5, 7.5}, {19.5, 7.5}, {23, 16}, {1, 16}});
    for (const double x : {3.75, 9.25, 14.75, 20.25})
        sketch.disc({x, 16.1}, 2.7);
    // The lower ends of these cuts, at 6.5, 12 and 17.5, lie midway between the discs, so canopy
    // and scallops are split along the same lines. They must follow the discs to divide them.
    for (const double offset : {-1.0, 0.0, 1.0})
        sketch.cut(Sketch().line({{12 + 3.6 * offset, 7}, {12 + 5.5 * offset, 16}, {12 + 5.5 * offset, 19}}, 1));
    return sketch.box(3, 4.3, 18, 2);
}

Sketch curtains()
{
    Sketch sketch = Sketch().line({{2.5, 3.2}, {21.5, 3.2}});
    for (const double side : {-1.0, 1.0}) {
        // Mirrors one outline into both curtains: a distance of 9 from the middle is x = 3 on the
        // left and x = 21 on the right.
        const auto at = [side](double fromMiddle, double y) { return QPointF(12 + side * fromMiddle, y); };
        QPainterPath cloth(at(0.7, 5.4));
        cloth.quadTo(at(1.2, 12), at(6.2, 15.2));
        cloth.quadTo(at(4.8, 18), at(4.6, 21.8));
        cloth.lineTo(at(9, 21.8));
        cloth.lineTo(at(9, 5.4));
        cloth.closeSubpath();
        sketch.fill(cloth);
    }
    // Cuts a narrow band through both curtains where they are gathered.
    return sketch.cut(Sketch().box(2, 14.8, 20, 0.9, 0));
}

Sketch rollerShutter()
{
    Sketch sketch = Sketch().line({{4, 5}, {4, 21}, {20, 21}, {20, 5}}).box(2, 2, 20, 4.5, 1);
    for (const double y : {7.5, 10.3, 13.1})
        sketch.box(6, y, 12, 1.9, 0.4);
    return sketch;
}

Sketch window()
{
    Sketch sketch = Sketch().line({{5, 20}, {5, 3}, {19, 3}, {19, 20}}).box(2, 19.5, 20, 2.4);
    return sketch.line({{12, 3.4}, {12, 20.2}}, 1.6).line({{5.2, 10}, {18.8, 10}}, 1.6);
}

Sketch intercom()
{
    // The openings are collected in one sketch first, so that a single cut takes them all out of
    // the case.
    Sketch holes = Sketch().disc({12, 6.2}, 1.7).box(9, 16.8, 6, 2.6, 1.3);
    holes.line({{9, 10.8}, {15, 10.8}}, 1.3).line({{9, 13.5}, {15, 13.5}}, 1.3);
    return Sketch().box(5.5, 2, 13, 20, 2.4).cut(holes);
}

Sketch radiator()
{
    Sketch sketch = Sketch().line({{2, 8}, {22, 8}}, 1.8).line({{2, 16}, {22, 16}}, 1.8);
    for (const double x : {5.4, 9.8, 14.2, 18.6})
        sketch.line({{x, 5.3}, {x, 18.7}}, 3);
    return sketch;
}

Sketch heating()
{
    QPainterPath wave({12, 16.5});
    wave.cubicTo({17, 11}, {7, 9}, {12, 3.5});
    const Sketch rising = Sketch().stroke(wave);
    return Sketch().add(rising).add(rising.moved(-5.5, 0)).add(rising.moved(5.5, 0)).line({{4, 20.7}, {20, 20.7}});
}

Sketch fan()
{
    QPainterPath blade({11, 9.5});
    blade.cubicTo({8, 6}, {9, 1.5}, {13, 1.5});
    blade.cubicTo({17.5, 1.5}, {18, 5}, {15.6, 6.6});
    blade.cubicTo({14.2, 7.5}, {13.4, 8.4}, {13.2, 9.8});
    blade.closeSubpath();
    // The cut of radius 3 clears the blade roots before the hub of radius 1.8 is drawn, which
    // leaves a ring of 1.2 between them.
    return around(Sketch().fill(blade), 4).cut(Sketch().disc({12, 12}, 3)).disc({12, 12}, 1.8);
}

Sketch fanOff()
{
    const QList<QPointF> slash = {{3.5, 3.5}, {20.5, 20.5}};
    // The wide cut comes first and the slash is drawn into it, so a bare margin separates it from
    // the blades.
    return fan().cut(Sketch().line(slash, 5)).line(slash);
}

Sketch valve()
{
    // The tips reach past each other, to x = 13 and x = 11, so the two halves join where the stem
    // starts.
    Sketch sketch =
        Sketch().polygon({{2.5, 9.5}, {13, 15}, {2.5, 20.5}}).polygon({{21.5, 9.5}, {11, 15}, {21.5, 20.5}});
    return sketch.line({{12, 15}, {12, 5.4}}).line({{7.5, 5}, {16.5, 5}}, 2.4);
}

Sketch cursor()
{
    const Sketch arrow = Sketch().line({{5.5, 9}, {2.5, 12}, {5.5, 15}});
    return Sketch().line({{12, 3}, {12, 21}}).disc({12, 12}, 3.2).add(arrow).add(arrow.turned(180));
}

Sketch sun()
{
    return around(Sketch().line({{12, 2}, {12, 4}}), 8).disc({12, 12}, 5);
}

Sketch cloud()
{
    return Sketch().box(1, 10.5, 22, 9, 4.5).disc({13.4, 10.6}, 6.1).disc({7.4, 11.4}, 3.6);
}

Sketch sunAndCloud()
{
    const Sketch front = cloud().scaled(0.8).moved(2.2, 3.6);
    Sketch behind = around(Sketch().line({{12, 5.2}, {12, 6.2}}, 1.7), 8).disc({12, 12}, 3.7).moved(-3.4, -3);
    // A larger cloud, since growing this one would take a tenth of the app's start.
    const Sketch gap = cloud().scaled(0.95).moved(2.2, 3.4);
    // All the cuts act on the sun alone, because the front cloud is added last.
    return behind.cut(gap).cut(Sketch().box(5, 13, 12, 8)).cut(Sketch().box(13, 7.5, 5, 3)).add(front);
}

Sketch rain()
{
    Sketch sketch = raisedCloud();
    for (const double x : {8.0, 12.7, 17.4})
        sketch.line({{x, 18.2}, {x - 1.4, 21.6}});
    return sketch;
}

Sketch storm()
{
    const Sketch flash =
        Sketch().polygon({{13.6, 9.5}, {8, 17.3}, {11.4, 17.3}, {10.4, 23}, {16.2, 14.8}, {12.7, 14.8}});
    // The enlarged flash cuts a margin into the cloud, and the real one then sits inside it.
    return raisedCloud().cut(flash.grown(1.2)).add(flash);
}

Sketch socket()
{
    Sketch plate = Sketch().box(2.5, 2.5, 19, 19, 3).cut(Sketch().disc({12, 12}, 6.8));
    // The two boxes start in the plate and jut into the opening: its upper edge is at 12 - 6.8 =
    // 5.2, and the upper box runs from 4 to 7.
    return plate.disc({9.2, 12}, 1.5).disc({14.8, 12}, 1.5).box(11, 4, 2, 3).box(11, 17, 2, 3);
}

Sketch upDown()
{
    const Sketch up = chevronUp(2.5, 6);
    return up.turned(180).add(up);
}

Sketch wheelSegment(int index, int count)
{
    QPainterPath slice({12, 12});
    // Qt counts arc angles from the right and anticlockwise, so 90 is the top and the negative
    // sweep runs clockwise.
    slice.arcTo(2, 2, 20, 20, 90, -360.0 / count);
    slice.closeSubpath();
    // The half step back centres the first piece on the top: with six pieces the slice covers 0 to
    // 60 degrees, and index 0 turns it by -30.
    return Sketch().fill(slice).cut(Sketch().disc({12, 12}, 4.5)).turned(360.0 * (index - 0.5) / count);
}

} // namespace lumo::HandDrawn
