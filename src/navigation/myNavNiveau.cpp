/*
 * Shows the floors of a building as tiles and keeps track of the chosen one. `init` gives the ten
 * tiles fixed levels, while `init_V2` goes through `set_Level_V2`, which shows a building, turns
 * to the page of the floor and highlights it. Tile and floor numbers differ by `i_min`, which
 * depends on the page and the floor counts, so these must be settled before it is used. `setLevel`
 * changes the highlight, `param_niv` and the navigation button together; `MouseDown` and
 * `stepBuilding` run it before `f_onPress`, so a listener finds the new state.
 */
#include "navigation/myNavNiveau.h"

#include "navigation/Categories.h"
#include "navigation/myLogoNav.h"
#include "platform/Numbers.h"
#include "shell/services/Globals.h"

#include <algorithm>
#include <span>

namespace lumo {
namespace {

constexpr int noTile = -1;
constexpr int groundTile = 6;
constexpr int firstPageTile = 2;
// A page fills tiles 2 to 8, which leaves the places of tiles 1 and 9 to the page arrows.
constexpr int floorsPerPage = 7;
constexpr int lastPageTile = firstPageTile + floorsPerPage - 1;

/// The opacities of a tile.
struct TileStyle {
    double light;
    double text;
    double line;
};
constexpr TileStyle selected{0.5, 1, 1};
constexpr TileStyle aboveGround{0.1, 0.8, 0.8};
constexpr TileStyle belowGround{0.02, 0.4, 0.3};

/// Where the tiles lie. A phone has less height for them, and a wider screen keeps them in the middle of their room.
struct Stack {
    double left;
    double top;
    double pitch;
    double plateScale;

    QPointF label(int tile) const { return {left + 388, top + tile * pitch}; }
    double middle() const { return left + 240; }
};

Stack stack()
{
    if (Globals.displayPortrait)
        return {.left = (Globals.stage_width - 640) * 0.55, .top = 97, .pitch = 39.5, .plateScale = 0.86};
    return {.left = (Globals.stage_width - 1024) / 4, .top = 50, .pitch = 49, .plateScale = 1};
}

constexpr QSizeF labelSize{76, 34};
constexpr double leaderLength = 34;

constexpr double rowY = 550;
constexpr QSizeF nameSize{250, 44};
constexpr QSizeF buildingArrowSize{60, 44};

bool holds(const NavigationNode& place, const QString& ID)
{
    return sameID(place.ID, ID) || std::ranges::any_of(place.elem, [&](auto& inner) { return holds(*inner, ID); });
}

} // namespace

// Searches one building completely before the next. A room on the third floor of the second
// building gives {1, 2}, that building itself {1, -1}, and an unknown identifier an empty result.
std::optional<PlaceLocation> locatePlace(const ElemList<NavigationNode>& tree, const QString& ID)
{
    for (int building = 0; building < std::ssize(tree); ++building) {
        if (sameID(tree[building]->ID, ID))
            return PlaceLocation{building, -1};
        const ElemList<NavigationNode>& floors = tree[building]->elem;
        for (int floor = 0; floor < std::ssize(floors); ++floor) {
            if (holds(*floors[floor], ID))
                return PlaceLocation{building, floor};
        }
    }
    return {};
}

void myNavNiveau::Tile::show(bool shown) const
{
    plate->setVisible(shown);
    label->setVisible(shown);
}

myNavNiveau::myNavNiveau()
    : bat_down(addPart<SelectorArrow>("bat_down", buildingArrowSize, -90)),
      bat_name(addPart<SelectorLabel>("bat_name", nameSize, nameSize.height())),
      bat_up(addPart<SelectorArrow>("bat_up", buildingArrowSize, 90)),
      n_up(addPart<SelectorArrow>("n_up", QSizeF(labelSize.width(), stack().pitch), 0)),
      n_down(addPart<SelectorArrow>("n_down", QSizeF(labelSize.width(), stack().pitch), 180))
{
    drawTiles();
    n_up.setPosition(stack().label(firstPageTile - 1));
    n_down.setPosition(stack().label(lastPageTile + 1));
    const double arrowOffset = (nameSize.width() + buildingArrowSize.width()) / 2;
    bat_down.setX(stack().middle() - arrowOffset);
    bat_name.setX(stack().middle());
    bat_up.setX(stack().middle() + arrowOffset);
    setBuildingRowY(rowY);

    n_up.onPress = [this] { f_Niv_Up(); };
    n_down.onPress = [this] { f_Niv_Down(); };
    bat_down.onPress = [this] { f_Bat_Down(); };
    bat_up.onPress = [this] { f_Bat_Up(); };
    bat_name.onPress = [this] { MouseDown(HOME); };
    // Puts the tiles into a defined empty state. As it highlights nothing, `Globals.btnNav` is not
    // needed yet.
    init({});
}

void myNavNiveau::drawTiles()
{
    const Stack layout = stack();
    // From the bottom up, so that each plate lies over the one below it.
    for (int index = tileCount - 1; index >= 0; --index) {
        // Added just before the plate of tile 6, so the ground covers the plates of tiles 7 to 9
        // and lies under that one.
        if (index == groundTile)
            ground_ = &addPart<GroundPlane>("ground");
        auto& plate = addPart<FloorPlate>("mcAffN" + std::to_string(index));
        auto& label = addPart<SelectorLabel>("n" + std::to_string(index), labelSize, layout.pitch, leaderLength);
        label.setPosition(layout.label(index));
        const QPointF leaderEnd = label.position() - QPointF(labelSize.width() / 2 + leaderLength + 6, 0);
        plate.setScale(layout.plateScale);
        // Shifts the plate so that its scaled right corner meets the end of the label's leader
        // line.
        plate.setPosition(leaderEnd - FloorPlate::rightCorner() * layout.plateScale);
        plate.onPress = label.onPress = [this, index] { MouseDown(index); };
        tiles_[index].plate = &plate;
        tiles_[index].label = &label;
    }
    ground_->setScale(layout.plateScale);
    ground_->setPosition(tiles_[groundTile].plate->position() + QPointF(0, 9 * layout.plateScale));
}

void myNavNiveau::setBuildingRowY(double y)
{
    for (Node* part : std::initializer_list<Node*>{&bat_down, &bat_name, &bat_up})
        part->setY(y + nameSize.height() / 2);
}

void myNavNiveau::init(const ElemList<NavigationNode>& floors)
{
    param = floors;
    param_bat = param_niv = nullptr;

    std::vector<int> inhabited;
    for (const auto& floor : std::span(floors).first(std::min<size_t>(floors.size(), tileCount))) {
        if (!floor->elem.empty())
            inhabited.push_back(floor->level);
    }
    for (int index = 0; Tile & tile : tiles_) {
        // With no floor in the tiles, `setLevel` leaves `param_niv` null in version 1.0.
        tile.param = nullptr;
        tile.niv_sup = index <= groundTile;
        tile.label->texte.setText(QString::number(groundTile - index));
        // A tile between the first and the last inhabited level shows even if its own floor is
        // empty: levels 4 and 7 show tiles 4 to 7. This takes the floors to be in ascending order
        // of level.
        tile.show(!inhabited.empty() && inhabited.front() <= index && index <= inhabited.back());
        ++index;
    }
    for (Node* arrow : {&n_up, &n_down, &bat_down, &bat_up})
        arrow->setVisible(false);
    ground_->setVisible(tiles_[groundTile].plate->visible());
    bat_name.texte.setText("HOME");
    setLevel(noTile);
}

void myNavNiveau::init_V2(const ElemList<NavigationNode>& tree)
{
    if (tree.empty())
        return;
    param = tree;
    param_niv = nullptr;
    const PlaceLocation home = locatePlace(tree, Globals.Homepage_ID).value_or(PlaceLocation{0, -1});
    set_Level_V2(home.building, home.floor);
}

void myNavNiveau::set_Level_V2(int bat, int level)
{
    // Must come first: it resets the page to 0 and counts the floors, and the page is worked out
    // from the `i_min` that results.
    showBuilding(bat);
    // Rounds down, not towards zero, because higher floors are on negative pages. With 9 floors
    // from the ground up, `i_min` is 2 and floor 0 gives (0 - 2 - 2) / 7 = -0.57, hence page -1.
    // There `i_min` is -5 and the floor gets tile 5.
    if (level >= 0)
        n_page_nav = truncateToInt(std::floor((level - i_min() - firstPageTile) / double(floorsPerPage)));
    setAffLevel();
    setLevel(level < 0 ? HOME : level - i_min());
}

void myNavNiveau::showBuilding(int index)
{
    n_building = index;
    param_bat = param.at(index);
    ID_HOME = param_bat->ID;
    bat_name.texte.setText(param_bat->nom);
    // Hiding the arrow at either end of the list keeps `stepBuilding` within it.
    bat_down.setVisible(index > 0);
    bat_up.setVisible(index + 1 < std::ssize(param));
    check_niveau();
}

void myNavNiveau::check_niveau()
{
    n_page_nav = 0;
    n_niv_sup = static_cast<int>(std::ranges::count(param_bat->elem, true, &NavigationNode::niv_sup));
    n_niv_inf = static_cast<int>(param_bat->elem.size()) - n_niv_sup;
}

int myNavNiveau::i_min() const
{
    // Puts the last `niv_sup` floor on tile 6 of page 0, so the list has to begin with these
    // floors, the highest first. With 3 of them the result is -4: tile 4 shows floor 0 and tile 6
    // floor 2. As it can be negative, `setAffLevel` checks the range of each floor.
    return n_niv_sup - 1 - groundTile + floorsPerPage * n_page_nav;
}

void myNavNiveau::setAffLevel()
{
    const ElemList<NavigationNode>& floors = param_bat->elem;
    for (int index = 0; Tile & tile : tiles_) {
        const int floor = index + i_min();
        const bool used = index >= firstPageTile && index <= lastPageTile && floor >= 0 && floor < std::ssize(floors);
        tile.param = used ? floors[floor] : nullptr;
        tile.show(used);
        if (used) {
            tile.niv_sup = tile.param->niv_sup;
            tile.label->texte.setText(tile.param->short_code.value_or(QString()));
        }
        ++index;
    }
    ground_->setVisible(n_page_nav == 0 && n_niv_sup > 0);
    n_up.setVisible(firstPageTile + i_min() > 0);
    n_down.setVisible(lastPageTile + i_min() + 1 < n_niv_sup + n_niv_inf);
    // Clears the highlight and restyles the tiles for their new `niv_sup`; `param_niv` keeps its
    // floor.
    setLevel(noTile);
}

void myNavNiveau::setLevel(LevelKey key)
{
    bat_name.mcFond.setOpacity(key == HOME ? 0.3 : 0.1);
    if (key == HOME)
        showHomeOnButton();

    for (int index = 0; const Tile& tile : tiles_) {
        const TileStyle& style = key == index ? selected : tile.niv_sup ? aboveGround : belowGround;
        tile.plate->mcFond.setOpacity(style.light);
        tile.plate->mcFondGris.setVisible(tile.niv_sup);
        tile.label->mcFond.setOpacity(style.light);
        tile.label->mcTxt.setOpacity(style.text);
        tile.label->mcLine.setOpacity(style.line);
        // HOME and -1 equal no index, so neither gets past this test.
        if (key == index && tile.param) {
            param_niv = tile.param;
            showFloorOnButton(index);
        }
        ++index;
    }
}

void myNavNiveau::MouseDown(LevelKey key)
{
    // Cleared first, so that it is null after a press on HOME or on a tile without a floor.
    param_niv = nullptr;
    setLevel(key);
    f_onPress(key);
}

void myNavNiveau::stepBuilding(int step)
{
    set_Level_V2(n_building + step, -1);
    f_onPress(HOME);
}

void myNavNiveau::turnPage(int step)
{
    // Only the tiles change: `f_onPress` is not called, so the listener's view stays as it is.
    n_page_nav += step;
    setAffLevel();
}

void myNavNiveau::showHomeOnButton() const
{
    PlaceLogo& logo = Globals.btnNav->mcLogo;
    if (param.size() < 2)
        return logo.show(PlaceLogo::Picture::home);
    logo.show(PlaceLogo::Picture::siteHome);
    logo.mcTxt.setText(param_bat ? param_bat->short_code.value_or(param_bat->nom) : QString());
}

void myNavNiveau::showFloorOnButton(int tile) const
{
    using enum PlaceLogo::Picture;
    // Expects `param_niv` to be the floor of this tile, as `setLevel` has just set it.
    PlaceLogo& logo = Globals.btnNav->mcLogo;
    const bool site = param.size() > 1;
    if (!param_niv->niv_sup)
        logo.show(site ? siteLowerFloor : lowerFloor);
    else if (tile + i_min() == n_niv_sup - 1)
        logo.show(site ? siteGroundFloor : groundFloor);
    else
        logo.show(site ? siteUpperFloor : upperFloor);
    if (site)
        logo.mcTxt.setText(param_bat->nom);
    logo.mcTxt2.setText(param_niv->short_code.value_or(QString()));
}

} // namespace lumo
