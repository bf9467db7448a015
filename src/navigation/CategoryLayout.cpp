/*
 * Works out tile sizes and centres for a grid and for a one-row strip. The constructor reads the
 * stage from Globals and fixes the sizes, rows and columns; the other methods derive from these,
 * so a new count or a turned display needs a new object.
 */
#include "navigation/CategoryLayout.h"

#include "platform/Numbers.h"
#include "shell/services/Globals.h"

#include <algorithm>

namespace lumo {
namespace {

constexpr double stripMargin = 20;
constexpr double gridMargin = 40;

} // namespace

CategoryLayout::CategoryLayout(int count)
    : count_(count), w(Globals.stage_width), h(Globals.stage_height - Globals.barre_haut_h - Globals.barre_bas_h)
{
    if (count == 0)
        return;
    const bool portrait = Globals.displayPortrait;

    grandeurSmall = Globals.barre_bas_h * 0.9;
    // In portrait the size is kept, and the strip may become wider than the screen.
    if (!portrait)
        grandeurSmall = std::min(grandeurSmall, (w - stripMargin) / count);

    // Ten tiles on 1000 by 600 give sqrt(6), rounded to 2 rows, and then 5 columns.
    nbr_ligne = std::max(1, roundToInt(std::sqrt(count * h / w)));
    nbr_colonne = (count + nbr_ligne - 1) / nbr_ligne;
    const double fitting = w / nbr_colonne <= h / nbr_ligne ? w / nbr_colonne : (h - gridMargin) / nbr_ligne;
    grandeurBig = std::min({fitting, w / (portrait ? 3 : 4), h / (portrait ? 4 : 3)});
}

QPointF CategoryLayout::targetBig(int index) const
{
    const int row = index / nbr_colonne;
    const int column = index % nbr_colonne;
    return QPointF(column - (nbr_colonne - 1) / 2.0, row - (nbr_ligne - 1) / 2.0) * grandeurBig;
}

QPointF CategoryLayout::targetSmall(int index) const
{
    return {(index - (count_ - 1) / 2.0) * grandeurSmall, h / 2 + Globals.barre_bas_h / 2 + 5};
}

double CategoryLayout::stripOverhang() const
{
    return (count_ * grandeurSmall - w) / 2;
}

double CategoryLayout::stripOffset(int index) const
{
    // A strip that was shrunk to fit must not count as too wide by a rounding error.
    const double overhang = stripOverhang();
    // A shrunk strip has an overhang of exactly -10, half the margin, and stays centred.
    if (overhang <= -stripMargin / 2 + 0.001)
        return 0;
    // With an overhang of 200 and tiles of 100, tile 1 gives 100, while tile 6 would give -400 and
    // is held at -200.
    return std::max(overhang - index * grandeurSmall, -overhang);
}

} // namespace lumo
