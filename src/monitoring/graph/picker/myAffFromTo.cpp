/*
 * Draws the field as an outlined card and lays a text input over it; the picker reads and writes
 * the text through `texte`.
 */
#include "monitoring/graph/picker/myAffFromTo.h"

#include "controls/buttons/ButtonShape.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

TextInput& addField(Node& owner, const QRectF& box)
{
    // Only the left corners are round, as a button joins on the right.
    const Card card(owner, box, {smallLine.radius, Look::buttonOutline, Rounded::left});
    card.mcEffet.setVisible(false);
    codeCouleur.setElemColor(card.mcFond, codeCouleur.c_blanc);
    codeCouleur.setElemColor(card.mcExt, codeCouleur.c_base);
    const TextStyle style{.size = Look::smallText, .align = Align::centre, .colour = codeCouleur.c_base};
    return owner.addPart<TextInput>("texte", box.adjusted(6, -2, -6, 2), style, TextInput::Keyboard::literal);
}

} // namespace

myAffFromTo::myAffFromTo(double width)
    : texte(addField(*this, {-width, -smallLine.height / 2, width, smallLine.height}))
{
}

} // namespace lumo
