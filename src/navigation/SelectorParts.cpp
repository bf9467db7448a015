/*
 * Draws the pieces of the floor selector: tilted plates, the plot beneath them, labels and arrows.
 * Plates and plot are drawn flat and tilted by one shared pose, so whatever must look vertical on
 * the screen is first mapped back into the flat plane. The plate outlines are computed once and
 * shared, while colours are read as each piece is constructed.
 */
#include "navigation/SelectorParts.h"

#include "shell/services/Drawing.h"
#include "shell/services/Globals.h"
#include "shell/services/codeCouleur.h"

#include <QMatrix4x4>

namespace lumo {
namespace {

constexpr Rgb white = ColourTheme::c_blanc;

constexpr QRectF slab = centredRect(216, 160);
constexpr double slabRadius = 7;
/// On the screen.
constexpr double slabThickness = 8;

constexpr QRectF rooms[] = {
    {-98, -70, 70, 62}, {-22, -70, 50, 62}, {34, -70, 64, 84}, {-98, -2, 126, 72}, {34, 20, 64, 50},
};

/// The theme colour, light enough to stand out on the backdrop.
Rgb accent()
{
    // The mask drops the opaque alpha that QColor::rgb() puts in the top byte.
    return QColor(codeCouleur.c_base).lighter(230).rgb() & white;
}

QMatrix4x4 obliquePose()
{
    // Each call multiplies from the right, so a point is first turned by 36 degrees in its own
    // plane and then tilted by 70.
    QMatrix4x4 pose;
    pose.rotate(70, 1, 0, 0);
    pose.rotate(36, 0, 0, 1);
    return pose;
}

/// The outlines of a plate, in its own plane.
struct SlabOutlines {
    SlabOutlines()
    {
        // What the pose shows as straight down, so that a flat drawing gets its thickness.
        const QPointF down = obliquePose().toTransform(0).inverted().map(QPointF(0, slabThickness));
        // On its diagonal a rounded corner lies this far in from both sides, about 2.05 for a
        // radius of 7. The points below therefore sit on the curve and not outside it.
        const double inset = slabRadius * (1 - M_SQRT1_2);
        const QPointF left = slab.bottomLeft() + QPointF(inset, -inset);
        const QPointF front = slab.bottomRight() - QPointF(inset, inset);
        const QPointF right = slab.topRight() + QPointF(-inset, inset);

        // The top, its copy shifted down and the band between them together form the silhouette of
        // the solid plate.
        body = (top | top.translated(down) | polygon({left, right, right + down, left + down})).simplified();
        edge = body - top;
        // Picks out one of the two visible sides for extra shade. The polygon reaches beyond the
        // edge, and the intersection trims it.
        shadedEdge = edge & polygon({front - down, front + down * 2, right + down * 2, right + QPointF(40, 0), right});
        for (const QRectF& room : rooms)
            plan.addPath(roundedRect(room, 3));
    }

    // Set before the constructor's body runs, which already builds on it.
    QPainterPath top = roundedRect(slab, slabRadius);
    QPainterPath body;
    QPainterPath edge;
    QPainterPath shadedEdge;
    QPainterPath plan;
};

const SlabOutlines& outlines()
{
    // Built on first use, so the path operations run once however many plates there are.
    static const SlabOutlines made;
    return made;
}

} // namespace

// drawBase() runs first, which puts the two base bodies before the other parts. It can be called
// this early because Node is already constructed and it uses none of the members set here.
FloorPlate::FloorPlate()
    : mcFondBleu(drawBase()), mcFondGris(addPart("mcFondGris")), mcFond(addPart("mcFond")), mcEffet(addPart("mcEffet"))
{
    const SlabOutlines& shape = outlines();
    codeCouleur.setElemColor(mcFondBleu, codeCouleur.c_base, Globals.alphaFond);

    mcFondGris.add<Shape>(shape.body, codeCouleur.c_base).setOpacity(0.7);

    // The light adds up, from the edge to the walls and on to the rooms between them.
    mcFond.add<Shape>(shape.body, accent());
    mcFond.add<Shape>(shape.top, white).setOpacity(0.7);
    mcFond.add<Shape>(shape.plan, white);

    mcEffet.add<Shape>(shape.edge, codeCouleur.c_noir).setOpacity(0.14);
    mcEffet.add<Shape>(shape.shadedEdge, codeCouleur.c_noir).setOpacity(0.2);
    mcEffet.add<Shape>(shape.body, Stroke{1.2}, white).setOpacity(0.14);
    mcEffet.add<Shape>(shape.top, Stroke{1.8}, white).setOpacity(0.35);

    setPose(obliquePose());
}

Shape& FloorPlate::drawBase()
{
    // Black under the theme colour is how the backdrop is made: the plate hides those below and adds nothing itself.
    add<Shape>(outlines().body, codeCouleur.c_noir);
    return addPart<Shape>("mcFondBleu", outlines().body);
}

QPointF FloorPlate::rightCorner()
{
    // This is the corner of the plain rectangle, slightly outside the rounded outline that is
    // drawn.
    return obliquePose().toTransform(0).map(slab.topRight());
}

GroundPlane::GroundPlane()
{
    for (const double margin : {10, 24}) {
        // Adding the margin to the radius keeps the corners concentric with the slab's. The two
        // faint shapes overlap, so the inner area gets both tints.
        const QPainterPath plot = roundedRect(slab.adjusted(-margin, -margin, margin, margin), slabRadius + margin);
        add<Shape>(plot, accent()).setOpacity(0.07);
    }
    setPose(obliquePose());
    setTouchable(false);
}

SelectorLabel::SelectorLabel(QSizeF size, double zoneHeight, double leader)
    : mcFond(addPart("mcFond")), mcLine(addPart("mcLine")),
      texte(addLabel(*this, "mcTxt", centredRect(size.width() - 16, size.height()),
                     {.size = Look::headingText, .align = Align::centre, .letterSpacing = 0.6, .colour = white})),
      mcTxt(*texte.parent())
{
    const QPainterPath frame = capsule(centredRect(size.width(), size.height()));
    mcFond.add<Shape>(frame, accent());
    mcFond.add<Shape>(frame, Stroke{1.2}, white);

    // With a width of 100 and a leader of 30 this is -80. The line then runs from -77.5 to -50,
    // starting at the rim of the dot so that the two do not overlap.
    const double left = -size.width() / 2 - leader;
    if (leader > 0) {
        mcLine.add<Shape>(QRectF(left + 2.5, -0.5, leader - 2.5, 1), white).setOpacity(0.5);
        mcLine.add<Shape>(circle({left, 0}, 2.5), white);
    }
    // The zone covers the leader as well as the frame, and may be taller than the frame.
    addPart<Zone>("mcZn", QRectF(left, -zoneHeight / 2, leader + size.width(), zoneHeight));
}

SelectorArrow::SelectorArrow(QSizeF zone, double degrees)
{
    // Only the drawn shape is turned; the touch zone keeps its width and height.
    add<Shape>(polyline({{-10, 5}, {0, -5}, {10, 5}}), Stroke{2.5}, codeCouleur.gris_3).setRotation(degrees);
    addPart<Zone>("mcZn", centredRect(zone.width(), zone.height()));
}

} // namespace lumo
