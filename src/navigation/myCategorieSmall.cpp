/*
 * Builds a card from a shadow, a face, a highlight and an outline with the logo on top, and
 * derives their geometry from the one square passed to `setCard`.
 */
#include "navigation/myCategorieSmall.h"

#include "shell/services/Drawing.h"

namespace lumo {

myCategorieSmall::myCategorieSmall(double logo)
    : mcOmbre(addPart<Shape>("mcOmbre")), mcFond(addPart<Shape>("mcFond")), mcEffet(addPart<Shape>("mcEffet")),
      mcExt(addPart<Shape>("mcExt", QPainterPath(), Stroke{0.35})), mcSymbol(addPart<myCategorieLogo>("mcSymbol"))
{
    mcSymbol.show(logo);
}

void myCategorieSmall::setCard(const QRectF& square)
{
    constexpr double highlight = 1.5;
    const double radius = square.width() * 0.18;
    // Maps y to 2 * centre - y: with a square from 0 to 40, what lies at 40 moves to 0.
    const QTransform upsideDown(1, 0, 0, -1, 0, 2 * square.center().y());

    mcOmbre.setPath(lowerLip(square, radius, Look::lipDepth));
    mcFond.setPath(roundedRect(square, radius));
    mcEffet.setPath(lowerLip(square.translated(0, -highlight), radius, highlight) * upsideDown);
    mcExt.setPath(mcFond.path());
    mcSymbol.setPosition(square.center());
    mcSymbol.setScale(square.width() * 0.52 / mySymbol::defaultSize);
}

} // namespace lumo
