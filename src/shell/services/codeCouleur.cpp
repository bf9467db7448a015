/*
 * Holds the shared palette, picks its base colour by edition and gives single nodes their tint and
 * opacity.
 */
#include "shell/services/codeCouleur.h"

namespace lumo {

ColourTheme codeCouleur;

void ColourTheme::setEdition(Edition edition)
{
    c_base = edition == Edition::Lumo5 ? ColourTheme().c_base : 0x002E6C;
}

void ColourTheme::setElemColor(Node* myObj, Rgb couleur, double myalpha)
{
    // Callers can hand in a part lookup unchecked.
    if (!myObj)
        return;
    myObj->setTint(couleur);
    myObj->setOpacity(myalpha == -1 ? 1 : myalpha);
}

} // namespace lumo
