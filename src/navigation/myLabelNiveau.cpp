#include "navigation/myLabelNiveau.h"

#include "shell/services/Drawing.h"
#include "shell/services/codeCouleur.h"

namespace lumo {

myLabelNiveau::myLabelNiveau(double width)
    : texte(addPart<Text>("texte", QRectF(3, 10, width - 6, 34),
                          TextStyle{.size = Look::titleText, .letterSpacing = 1.3, .colour = codeCouleur.c_blanc}))
{
    add<Shape>(QRectF(3, 46, width - 6, 1), codeCouleur.c_blanc).setOpacity(0.5);
    setTouchable(false);
}

} // namespace lumo
