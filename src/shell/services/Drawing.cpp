/*
 * Draws cards from three shapes and adds named text holders. The Card constructor creates the
 * shapes without geometry and leaves that to setRect, which also serves later resizes.
 */
#include "shell/services/Drawing.h"

namespace lumo {

Card::Card(Node& owner, const QRectF& rect, const CardStyle& style, const std::string& suffix)
    : style(style), mcEffet(owner.addPart<Shape>("mcEffet" + suffix)), mcFond(owner.addPart<Shape>("mcFond" + suffix)),
      mcExt(owner.addPart<Shape>("mcExt" + suffix, QPainterPath(), Stroke{style.outline}))
{
    setRect(rect);
}

void Card::setRect(const QRectF& rect) const
{
    const QPainterPath face = roundedRect(rect, style.radius, style.sides);
    mcEffet.setPath(lowerLip(rect, style.radius, Look::lipDepth, style.sides));
    // A rounded corner cuts 0.293 of its radius into the rectangle.
    const double inset = 0.3 * style.radius + style.outline;
    // With the default radius 10 and outline 0.6 the inset is 3.6, so a card 100 wide has an
    // interior 92.8 wide.
    const QRectF interior = rect.adjusted(inset, inset, -inset, -inset);
    mcFond.setPath(face, interior);
    mcExt.setPath(face, interior);
}

Text& addLabel(Node& owner, std::string name, const QRectF& box, const TextStyle& style, const QString& text)
{
    return owner.addPart(std::move(name)).addPart<Text>("texte", box, style, text);
}

} // namespace lumo
