/*
 * Draws the heading of a tile group: its title, an optional separator line below it, and a tint
 * that follows the selection state.
 */
#include "pages/myGroupe.h"

#include "shell/services/Drawing.h"
#include "shell/services/codeCouleur.h"

namespace lumo {

myGroupe::myGroupe(const QString& title, QString identifier, double lineLength, std::optional<Rgb> lineColour)
    : ID(std::move(identifier)), lineLength_(lineLength)
{
    constexpr double indent = 6;
    addPart<Text>("texte", QRectF(indent, 2, lineLength - 2 * indent, 28), TextStyle{.size = Look::headingText}, title);
    if (lineColour)
        addLine(*this, {}, lineLength, *lineColour);
    setColor(State::unselect);
}

Shape& myGroupe::addLine(Node& owner, QPointF header, double length, Rgb colour)
{
    // The line covers y 33 to 34, just below the title box, which ends at 30, and inside the 40
    // units of headerHeight.
    constexpr double lineY = 33;
    Shape& line = owner.addPart<Shape>("mcLine", QRectF(header.x(), header.y() + lineY, length, 1), colour);
    line.setOpacity(0.4);
    return line;
}

void myGroupe::setColor(State state)
{
    select = state == State::select;
    codeCouleur.setColorPageGroupe(*this, state);
}

} // namespace lumo
