#pragma once

#include "data/store/Records.h"
#include "navigation/SelectorParts.h"

#include <array>

namespace lumo {

/// A tile of the floor selector, or the building's home view.
using LevelKey = std::optional<int>;
inline constexpr LevelKey HOME;

/// The floor selector: a stack of plates with their labels, and the building row under it. It also keeps the
/// navigation button of the top bar showing the building and the floor.
///
/// In navigation version 1.0 a floor has its own tile. In version 2.0 the floors are shown seven to a page.
class myNavNiveau : public Node {
public:
    myNavNiveau();

    /// Version 1.0.
    void init(const ElemList<NavigationNode>& floors);
    /// Version 2.0. Shows the building of the home page, and its floor if it has one.
    void init_V2(const ElemList<NavigationNode>& tree);
    /// Shows a building and a floor of it, both by their index; -1 for its home view.
    void set_Level_V2(int bat, int level);
    /// Highlights a tile, the building's name, or nothing (-1).
    void setLevel(LevelKey key);
    /// Moves the top of the building row.
    void setBuildingRowY(double y);

    /// A plate, a label, the building's name or a building arrow has been pressed.
    CallbackSlot<LevelKey> f_onPress;

    std::shared_ptr<NavigationNode> param_bat; ///< The building shown; none in version 1.0.
    std::shared_ptr<NavigationNode> param_niv; ///< The floor last pressed or highlighted.
    QString ID_HOME;

    SelectorArrow& bat_down;
    SelectorLabel& bat_name;
    SelectorArrow& bat_up;

private:
    static constexpr int tileCount = 10;

    struct Tile {
        FloorPlate* plate;
        SelectorLabel* label;
        std::shared_ptr<NavigationNode> param;
        bool niv_sup = false;

        void show(bool shown) const;
    };

    void drawTiles();
    void showBuilding(int index);
    void check_niveau();
    /// The index in the building's floors that tile 0 of the page would have.
    int i_min() const;
    void setAffLevel();
    void MouseDown(LevelKey key);
    void f_Bat_Down() { stepBuilding(-1); }
    void f_Bat_Up() { stepBuilding(1); }
    void f_Niv_Up() { turnPage(-1); }
    void f_Niv_Down() { turnPage(1); }
    void stepBuilding(int step);
    void turnPage(int step);
    void showHomeOnButton() const;
    void showFloorOnButton(int tile) const;

    SelectorArrow& n_up;
    SelectorArrow& n_down;
    std::array<Tile, tileCount> tiles_{};
    GroundPlane* ground_ = nullptr;

    ElemList<NavigationNode> param; ///< Version 1.0: the floors. Version 2.0: the buildings.
    int n_building = 0;
    int n_page_nav = 0; ///< 0 holds the ground floor; higher floors are on negative pages.
    int n_niv_sup = 0;
    int n_niv_inf = 0;
};

/// Where a place lies in the tree.
struct PlaceLocation {
    int building;
    int floor; ///< The floor that it is or lies on; -1 for the building itself.
};

/// The first place with this identifier, depth first.
std::optional<PlaceLocation> locatePlace(const ElemList<NavigationNode>& tree, const QString& ID);

} // namespace lumo
