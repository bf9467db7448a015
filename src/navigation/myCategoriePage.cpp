/*
 * Runs the category page, whose tiles shrink from a grid into a strip when one is chosen and grow
 * back on return. A press leads to choose, which records the choice in Globals, reports it and
 * starts the move; moveStep then places the tiles as TimerMoveIcon counts. flagMoveDir gives the
 * direction during a move and the layout reached after it, so it must be set before tiles are
 * placed.
 */
#include "navigation/myCategoriePage.h"

#include "navigation/Categories.h"

#include <algorithm>

namespace lumo {
namespace {

constexpr int moveSteps = 5;
constexpr double stripTapTravel = 10;

} // namespace

myCategoriePage::myCategoriePage() : elem(addPart("elem")), strip_(elem, stripTapTravel, Qt::Horizontal)
{
    strip_.travelOfContent = true;
    // press() only remembers the tile when the strip can be dragged; the choice is made here, once
    // the strip reports a tap.
    strip_.onTap = [this](QPointF) {
        if (selectedCat)
            choose(*selectedCat);
    };
    // A release restarts the sleep timer while the strip is in use and stops it in the grid.
    anyRelease_ = Touch::onRelease([this](Release) {
        if (flagMoveDir == Direction::small)
            TimerSleepMode.restart();
        else
            TimerSleepMode.stop();
    });
}

void myCategoriePage::init(const ElemList<ThemeRecord>& list)
{
    const ElemList<ThemeRecord> shown = shownCategories(list);
    removeElem();
    flagMoveDir = Direction::big;
    layout_ = CategoryLayout(static_cast<int>(shown.size()));
    elem.setX(0);
    for (const auto& record : shown) {
        // The index is the number of tiles so far, so n matches both the place in tiles_ and the
        // layout's index.
        myCategorie& tile = elem.add<myCategorie>(record, static_cast<int>(tiles_.size()));
        tile.f_onPress = [this, &tile] { press(tile); };
        tiles_.push_back(&tile);
    }
    placeTiles(0);
}

// Goes to the strip at once, without the animation.
void myCategoriePage::setIconSmall()
{
    TimerMoveIcon.stop();
    flagMoveDir = Direction::small;
    placeTiles(1);
    highlight(currentTile());
    settleInStrip();
}

void myCategoriePage::removeElem()
{
    // The timer and the gesture both lead back to the tiles, so they end before the tiles go.
    // tiles_ holds plain pointers to children of elem and is emptied first.
    TimerMoveIcon.stop();
    strip_.cancel();
    tiles_.clear();
    elem.removeChildren();
}

void myCategoriePage::setModeScene()
{
    for (myCategorie* tile : tiles_)
        tile->setOpacity(categoryOpacity(*tile->param));
}

myCategorie* myCategoriePage::currentTile() const
{
    const auto found = std::ranges::find_if(tiles_, [](auto* tile) { return sameID(tile->ID, Globals.ID_Theme); });
    return found == tiles_.end() ? nullptr : *found;
}

void myCategoriePage::press(myCategorie& tile)
{
    // An opacity below 1 marks a category that categoryOpacity excludes from the scene, so its
    // press is ignored.
    if (TimerMoveIcon.running() || tile.opacity() < 1)
        return;
    const double overhang = layout_.stripOverhang();
    // A strip that fits has nothing to drag, so the choice need not wait for the release.
    if (flagMoveDir == Direction::big || overhang < 0)
        return choose(tile);

    selectedCat = &tile;
    strip_.setRange({{-overhang, overhang}});
    strip_.press();
}

void myCategoriePage::choose(myCategorie& tile)
{
    highlight(&tile);
    // Globals is updated before the callback, so its receiver already finds the new choice there.
    Globals.ID_Theme = tile.ID;
    Globals.Theme_Gen_Actif = tile.param->CatGen ? tile.param->CatGen_ID : -1;
    f_onPress(tile.param);
    if (flagMoveDir == Direction::big)
        startMove(Direction::small);
}

void myCategoriePage::highlight(const myCategorie* chosen)
{
    for (myCategorie* tile : tiles_)
        tile->setColor(tile == chosen ? State::select : State::unselect);
}

void myCategoriePage::startMove(Direction direction)
{
    flagMoveDir = direction;
    TimerMoveIcon.restart();
}

void myCategoriePage::moveStep()
{
    const int counterMove = TimerMoveIcon.currentCount();
    const bool shrinking = flagMoveDir == Direction::small;
    // Of five steps, the second gives 0.4 when shrinking and 0.6 when growing. The count after the
    // fifth ends the move.
    if (counterMove <= moveSteps)
        return placeTiles((shrinking ? counterMove : moveSteps - counterMove) / double(moveSteps));

    TimerMoveIcon.stop();
    if (shrinking)
        settleInStrip();
    endMove(flagMoveDir);
}

void myCategoriePage::placeTiles(double shrunk)
{
    for (myCategorie* tile : tiles_) {
        // Blends the two layouts, from 0 for the grid to 1 for the strip. Names depend on the
        // direction alone, so they vanish with the first shrinking step and return with the first
        // growing one.
        tile->setPosition(layout_.targetBig(tile->n) * (1 - shrunk) + layout_.targetSmall(tile->n) * shrunk);
        tile->resize(std::lerp(layout_.grandeurBig, layout_.grandeurSmall, shrunk), flagMoveDir == Direction::big);
    }
}

void myCategoriePage::settleInStrip()
{
    const myCategorie* current = currentTile();
    // Without a current tile the strip is aligned to the first one.
    elem.setX(layout_.stripOffset(current ? current->n : 0));
    TimerSleepMode.start();
}

void myCategoriePage::returnToGrid()
{
    // The gesture ends before elem is centred, as the grid's positions assume an x of 0.
    strip_.cancel();
    elem.setX(0);
    Globals.AccessMode = AccessLevel::basic;
    Globals.ID_Theme = "-1";
    highlight(nullptr);
    startMove(Direction::big);
    hidePage();
}

} // namespace lumo
