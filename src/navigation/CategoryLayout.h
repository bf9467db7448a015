#pragma once

#include <QPointF>

namespace lumo {

/// Where the tiles of the category page lie, in the grid and in the strip, seen from the centre of the workspace.
class CategoryLayout {
public:
    /// For this many tiles on the present display.
    explicit CategoryLayout(int count = 0);

    QPointF targetBig(int index) const;
    QPointF targetSmall(int index) const;

    /// How far the strip can be moved to either side; negative when it is narrower than the screen.
    double stripOverhang() const;
    /// The strip's x that brings a tile to the left edge of the screen, as far as the strip reaches.
    double stripOffset(int index) const;

    int nbr_ligne = 1;
    int nbr_colonne = 1;
    double grandeurBig = 0;
    double grandeurSmall = 0;

private:
    int count_;
    double w;
    double h;
};

} // namespace lumo
