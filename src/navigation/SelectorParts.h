#pragma once

#include "platform/Shape.h"
#include "platform/Text.h"

/// The artwork of the floor selector. Each part is drawn around its origin.
namespace lumo {

/// A slab with a floor plan on it, seen from above at an angle.
class FloorPlate : public Node {
public:
    FloorPlate();

    /// The corner that points at the label, as it is seen.
    static QPointF rightCorner();

    Shape& mcFondBleu;
    Node& mcFondGris; ///< The body of a floor at or above the ground.
    Node& mcFond;     ///< The light on it: its opacity shows the state.
    Node& mcEffet;

private:
    Shape& drawBase();
};

/// The plot of land that the ground floor stands on, in the pose of the plates. Presses pass through it.
class GroundPlane : public Node {
public:
    GroundPlane();
};

/// A name in a frame: that of a floor or that of the building.
class SelectorLabel : public Node {
public:
    /// A line of the length `leader` leads from its left edge to what it names.
    SelectorLabel(QSizeF size, double zoneHeight, double leader = 0);

    Node& mcFond;
    Node& mcLine;
    Text& texte;
    Node& mcTxt;
};

class SelectorArrow : public Node {
public:
    /// It points up, or is turned clockwise from there.
    SelectorArrow(QSizeF zone, double degrees);
};

} // namespace lumo
