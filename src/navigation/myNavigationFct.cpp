/*
 * Builds a category button as a card, a symbol and a press zone, then sets its opacity and
 * unselected colours.
 */
#include "navigation/myNavigationFct.h"

#include "navigation/Categories.h"
#include "shell/services/Drawing.h"
#include "shell/services/codeCouleur.h"
#include "shell/services/myCategorieLogo.h"

namespace lumo {

// `param` is declared before `ID_cat`, so the identifier is read from the member after `record`
// has been moved away.
myNavigationFct::myNavigationFct(std::shared_ptr<ThemeRecord> record) : param(std::move(record)), ID_cat(param->ID)
{
    // 64 wide with a gap of 5, the card spans 2.5 to 61.5, which leaves 5 between neighbours.
    drawNavigationCard(*this, {gap / 2, gap / 2, size - gap, size - gap}, Look::cardRadius);
    auto& symbol = addPart<myCategorieLogo>("mcSymbol", 34);
    symbol.setPosition(size / 2, size / 2);
    symbol.show(param->param.number("logo"));
    addPart<Zone>("mcZn", QRectF(0, 0, size, size));

    setOpacity(categoryOpacity(*param));
    setColor(State::unselect);
}

void myNavigationFct::setColor(State state)
{
    select = state == State::select;
    codeCouleur.setColorElemNavigationFunction(*this, state);
}

void drawNavigationCard(Node& owner, const QRectF& rect, double radius)
{
    const QPainterPath face = roundedRect(rect, radius);
    owner.addPart<Shape>("mcFond", face);
    owner.addPart<Shape>("mcOmbre", face, Stroke{Look::hairline});
    owner.addPart<Shape>("mcExt", face, Stroke{Look::buttonOutline});
}

} // namespace lumo
