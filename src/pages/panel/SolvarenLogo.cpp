/*
 * Draws the mark from three short slanted strokes, 5.5 units apart, beside the name; myCmd places
 * and tints it.
 */
#include "pages/panel/SolvarenLogo.h"

#include "shell/services/Drawing.h"

namespace lumo {

SolvarenLogo::SolvarenLogo()
{
    for (const double y : {-5.5, 0.0, 5.5})
        add<Shape>(polyline({{-52, y + 1.8}, {-39, y - 1.8}}), Stroke{2.4});
    add<Text>(QRectF(-32, -12, 86, 24),
              TextStyle{.size = Look::bodyText, .weight = Weight::semiBold, .letterSpacing = 1}, "Solvaren");
}

} // namespace lumo
