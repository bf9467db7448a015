/*
 * Draws a button's card, then the pictogram's holder, then a thin highlight.
 */
#include "controls/buttons/ButtonFace.h"

namespace lumo {
namespace {

/// A sliver along the inside of the upper edge.
QPainterPath highlight(const ButtonShape& shape)
{
    constexpr double depth = 1;
    constexpr double inset = Look::buttonOutline / 2;
    const QRectF inside = shape.rect().adjusted(inset, inset, -inset, -inset - depth);
    // Turned over about y = 0, which works because the rect is centred there: a lower edge at y =
    // 17 lands at -17.
    return QTransform::fromScale(1, -1).map(lowerLip(inside, shape.radius - inset, depth, shape.sides));
}

} // namespace

ButtonFace::ButtonFace(Node& button, const ButtonShape& shape)
    : Card(button, shape.rect(), {shape.radius, Look::buttonOutline, shape.sides}), mcLogo(button.addPart("mcLogo"))
{
    button.addPart<Shape>("mcOmbre", highlight(shape));
}

} // namespace lumo
