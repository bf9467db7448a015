/*
 * Builds the category watermark from a large symbol, a thin ring around it and a caption of up to
 * two lines, all tinted once on construction.
 */
#include "pages/myLogoCategorie.h"

#include "shell/services/Drawing.h"
#include "shell/services/codeCouleur.h"

namespace lumo {

myLogoCategorie::myLogoCategorie()
    : mcSymbol(addPart<mySymbol>("mcSymbol", 96)),
      caption(addLabel(*this, "mcTxt", {-105, 86, 210, 43},
                       {.size = Look::headingText, .align = Align::centre, .letterSpacing = 1.3, .lines = 2}))
{
    addPart<Shape>("mcExt", circle({}, 78), Stroke{1.5});
    setTouchable(false);
    codeCouleur.setColorLogoPage(*this);
}

} // namespace lumo
