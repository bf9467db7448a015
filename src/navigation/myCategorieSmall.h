#pragma once

#include "platform/Shape.h"
#include "shell/services/myCategorieLogo.h"

namespace lumo {

/// The icon of a category: its logo on a square card, without a name. `codeCouleur.setColorCategorie` paints it.
class myCategorieSmall : public Node {
public:
    explicit myCategorieSmall(double logo);

    /// Draws the card anew, so that its lines stay fine at every size.
    void setCard(const QRectF& square);

private:
    Shape& mcOmbre;
    Shape& mcFond;
    Shape& mcEffet;
    Shape& mcExt;
    myCategorieLogo& mcSymbol;
};

} // namespace lumo
