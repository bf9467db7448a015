/*
 * Draws a centred row of page dots and dims all but the current one.
 */
#include "pages/panel/myMultiPageDisplay.h"

#include "shell/services/Drawing.h"
#include "shell/services/codeCouleur.h"

namespace lumo {

myMultiPageDisplay::myMultiPageDisplay(int count, int current)
{
    constexpr double pitch = 12;
    // Three dots lie at -12, 0 and 12, two at -6 and 6.
    for (int i = 0; i < count; ++i)
        addPart<Shape>("navPoint", circle({}, 3.5), codeCouleur.c_base).setX((i - (count - 1) / 2.0) * pitch);
    setPage(current);
}

void myMultiPageDisplay::setPage(int current)
{
    for (int i = 0; const auto& dot : children())
        dot->setOpacity(i++ == current ? 1 : 0.4);
}

} // namespace lumo
