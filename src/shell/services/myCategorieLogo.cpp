#include "shell/services/myCategorieLogo.h"

namespace lumo {

myCategorieLogo::myCategorieLogo(double size)
    : mcOmbre(addPart<mySymbol>("mcOmbre", size)), mcFond(addPart<mySymbol>("mcFond", size))
{
    // Just enough to give the edge some depth; more would read as a double image.
    mcOmbre.setY(0.3);
    mcOmbre.setOpacity(0);
}

void myCategorieLogo::show(double number)
{
    mcOmbre.show(number);
    mcFond.show(number);
}

} // namespace lumo
