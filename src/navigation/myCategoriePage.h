#pragma once

#include "navigation/CategoryLayout.h"
#include "navigation/myCategorie.h"
#include "shell/services/ScrollOrTap.h"

namespace lumo {

/// The categories of a place: a grid of large tiles around the origin, which shrinks into a strip over the bottom bar
/// when one is chosen.
class myCategoriePage : public Node {
public:
    enum class Direction { big, small };

    myCategoriePage();

    /// Replaces the tiles and leaves them in the grid.
    void init(const ElemList<ThemeRecord>& list);
    /// Puts the tiles into the strip at once, with that of `Globals.ID_Theme` selected.
    void setIconSmall();
    void removeElem();
    /// Dims the tiles, or brings them back, when a recording has begun or ended.
    void setModeScene();

    const std::vector<myCategorie*>& tiles() const { return tiles_; }
    /// The tile of `Globals.ID_Theme`; null when that category is not listed.
    myCategorie* currentTile() const;

    /// A tile has been chosen; `Globals.ID_Theme` and `Globals.Theme_Gen_Actif` name it already.
    CallbackSlot<const std::shared_ptr<ThemeRecord>&> f_onPress;
    /// The tiles have arrived in the grid or in the strip.
    CallbackSlot<Direction> endMove;
    /// Nobody has touched the screen for so long that the tiles are going back to the grid.
    CallbackSlot<> hidePage;

    Node& elem; ///< Holds the tiles; its x is the scroll of the strip.
    Direction flagMoveDir = Direction::big;

private:
    void press(myCategorie& tile);
    void choose(myCategorie& tile);
    void highlight(const myCategorie* chosen);
    void startMove(Direction direction);
    void moveStep();
    /// 0 is the grid and 1 the strip.
    void placeTiles(double shrunk);
    void settleInStrip();
    void returnToGrid();

    std::vector<myCategorie*> tiles_;
    CategoryLayout layout_;
    ScrollOrTap strip_;
    NodeRef<myCategorie> selectedCat;
    Timer TimerMoveIcon{Globals.dt_Move, [this] { moveStep(); }};
    Timer TimerSleepMode{Globals.dt_Move_Icon_Cat_Big, [this] { returnToGrid(); }, Timer::Once};
    Subscription anyRelease_;
};

} // namespace lumo
