#include "pages/myGroupe.h"

#include "shell/services/Drawing.h"
#include "shell/services/codeCouleur.h"

namespace lumo {

myGroupe::myGroupe(const QString& title, QString identifier, double lineLength, Rgb lineColour)
    : ID(std::move(identifier)), lineLength_(lineLength)
{
    constexpr double indent = 6;
    constexpr double lineY = 33;
    addPart<Text>("texte", QRectF(indent, 2, lineLength - 2 * indent, 28), TextStyle{.size = Look::headingText}, title);
    addPart<Shape>("mcLine", QRectF(0, lineY, lineLength, 1), lineColour).setOpacity(0.4);
    setColor(State::unselect);
}

void myGroupe::setColor(State state)
{
    select = state == State::select;
    codeCouleur.setColorPageGroupe(*this, state);
}

} // namespace lumo
