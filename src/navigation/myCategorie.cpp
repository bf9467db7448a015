/*
 * Builds a category tile from its record and lays out card, name and touch zones from a single
 * size. The page calls resize at each step of its animation and setColor when the selection
 * changes, and receives presses through f_onPress.
 */
#include "navigation/myCategorie.h"

#include "navigation/Categories.h"
#include "platform/Numbers.h"
#include "shell/services/Drawing.h"
#include "shell/services/Globals.h"
#include "shell/services/Txt.h"
#include "shell/services/codeCouleur.h"

#include <algorithm>

namespace lumo {
namespace {

/// As shares of the tile's size.
struct Proportions {
    double card;
    double lift;
    double gutter;
};
// In a grid tile of size 100 the card is 68 wide and its centre lies 8.5 above the origin, so it
// ends at 25.5, just above the name's box at 29.
constexpr Proportions inGrid{.card = 0.68, .lift = 0.085, .gutter = 0.04};
// The strip lies a little below the middle of the bottom bar; the lift puts the cards back there.
constexpr Proportions inStrip{.card = 0.87, .lift = 0.062, .gutter = 0};

} // namespace

// The base reads the record before param takes it over, and ID then reads it from param. This
// relies on param being declared before ID.
myCategorie::myCategorie(std::shared_ptr<ThemeRecord> record, int index)
    : myCategorieSmall(record->param.number("logo")), param(std::move(record)), ID(param->ID), n(index),
      name_(addLabel(*this, "mcTxt", {}, {.align = Align::centre, .letterSpacing = 1.3})),
      mcZn2(addPart<Zone>("mcZn2")), mcZn(addPart<Zone>("mcZn"))
{
    myCategorie::setText();
    setOpacity(categoryOpacity(*param));
    setColor(State::unselect);
    // f_onPress is looked up at the moment of the press, so the owner can set it after
    // construction.
    mcZn.onPress = [this] { f_onPress(); };
    Globals.addLangElem(*this);
}

void myCategorie::resize(double size, bool named)
{
    const Proportions& shares = named ? inGrid : inStrip;
    const double side = size * shares.card;
    setCard(centredRect(side, side).translated(0, -size * shares.lift));

    TextStyle style = name_.style();
    // The text shrinks with the tile, 18 for a size of 200, but not below the smallest text size.
    style.size = std::max(roundToInt(size * 0.09), Look::smallText);
    name_.setStyle(style);
    name_.setBox({-size * 0.48, size * 0.29, size * 0.96, size * 0.15});
    name_.parent()->setVisible(named);

    // The gutter is taken off on both sides, so neighbouring grid tiles leave a gap between their
    // press zones.
    const double zone = size * (1 - 2 * shares.gutter);
    mcZn2.setRect(centredRect(size, size));
    mcZn.setRect(centredRect(zone, zone));
}

void myCategorie::setColor(State state)
{
    select = state == State::select;
    codeCouleur.setColorCategorie(*this, state);
}

void myCategorie::setText()
{
    name_.setText(Txt.testText(param->nom));
}

} // namespace lumo
