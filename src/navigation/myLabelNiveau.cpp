/*
 * Sets one line of heading text above a thin, faint rule; both are 3 units in from either side,
 * and the words are filled in from outside through `texte`.
 */
#include "navigation/myLabelNiveau.h"

#include "shell/services/Drawing.h"
#include "shell/services/codeCouleur.h"

namespace lumo {

myLabelNiveau::myLabelNiveau(double width)
    : texte(addPart<Text>("texte", QRectF(3, 9, width - 6, 32),
                          TextStyle{.size = Look::titleText,
                                    .weight = Weight::semiBold,
                                    .letterSpacing = 1.3,
                                    .colour = codeCouleur.c_blanc}))
{
    add<Shape>(QRectF(3, 44, width - 6, 1), codeCouleur.c_blanc).setOpacity(0.4);
    setTouchable(false);
}

} // namespace lumo
