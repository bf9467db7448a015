/*
 * Lets the user choose the home page from three columns of buildings, floors and rooms. rebuild
 * looks for the current home page in the tree, works out from the path to it what the columns
 * list, and fills them. A tap writes the choice to Globals and rebuilds, so the columns follow it
 * at once. Nothing is stored here; that takes a save of the settings.
 */
#include "data/settings/mySelectHomePage.h"

#include "data/store/paramVisu_AIR.h"
#include "platform/Numbers.h"
#include "shell/services/NightDrawing.h"
#include "shell/services/Txt.h"

namespace lumo {
namespace {

constexpr char32_t checkGlyph = 0xE5CA;
constexpr double lineY = 96;
constexpr double columnPitch = 250;
constexpr QRectF buttonRect{0, 0, 240, 40};
constexpr double buttonPitch = 45;
/// The room that scrolling leaves above the first button and below the last.
constexpr double slack = 5;
constexpr double pixelsPerWheelStep = 10;

// The button picks its text colour by comparing with these values exactly, so a mark must be one
// of the three constants.
constexpr double homeMark = 1;
constexpr double aboveHomeMark = 0.5;
constexpr double noMark = 0.1;

constexpr std::array placeTypes{"Building", "Floor", "Room"};

using Places = ElemList<NavigationNode>;
using Path = std::vector<const NavigationNode*>;

bool isHomePage(const NavigationNode& place)
{
    return toNumber(place.ID) == toNumber(Globals.Homepage_ID);
}

/// From the building down to the home page; empty when that is no building, floor or room of the tree. The places
/// below a room have no column, and so are never a home page here.
Path pathToHomePage(const Places& places, size_t depth = 0)
{
    // Stops below the rooms, at depth 3.
    if (depth == placeTypes.size())
        return {};
    for (const auto& place : places) {
        Path path = pathToHomePage(place->elem, depth + 1);
        // The place joins the path if it is the home page or has it below. Inserting at the front
        // on the way back up puts the building first: a room gives {room}, then {floor, room},
        // then {building, floor, room}.
        if (isHomePage(*place) || !path.empty()) {
            path.insert(path.begin(), place.get());
            return path;
        }
    }
    return {};
}

// An empty list gives an empty one, so that calls can be nested.
Places insideLast(const Places& places)
{
    return places.empty() ? Places() : places.back()->elem;
}

std::array<Places, 3> listedPlaces(const Places& buildings, const Path& path)
{
    // Without a home page in the tree, the last building and its last floor are opened.
    if (path.empty())
        return {buildings, insideLast(buildings), insideLast(insideLast(buildings))};
    if (path.size() > 1)
        return {buildings, path[0]->elem, path[1]->elem};

    // A building without floors lends its column to the next one that has some.
    const auto home = std::ranges::find(buildings, path[0], [](const auto& building) { return building.get(); });
    // The search begins with the home building itself. If A has no floors and B after it has two,
    // choosing A lists B's floors. The rooms stay empty, as no floor is chosen.
    const auto listed =
        std::find_if(home, buildings.end(), [](const auto& building) { return !building->elem.empty(); });
    return {buildings, listed == buildings.end() ? Places() : (*listed)->elem, {}};
}

} // namespace

mySelectHomePageBtn::mySelectHomePageBtn(const NavigationNode& place, QString type, double mark)
    : ID(place.ID), nom(place.nom), f_type(std::move(type)),
      mcFond(Night::addVeil(*this, "mcFond", buttonRect, mark, Look::fieldRadius))
{
    const Rgb ink = mark == noMark ? Night::ink : mark == homeMark ? codeCouleur.c_base : codeCouleur.c_noir;
    addPart<Text>("texte", buttonRect.adjusted(14, 0, -14, 0), TextStyle{.letterSpacing = 1, .colour = ink}, nom);
}

mySelectHomePage::mySelectHomePage()
    : heading_(addPart<Text>("mcTitre", QRectF(0, 0, drawnWidth - 120, 48),
                             TextStyle{.size = Look::titleText, .letterSpacing = 1.5, .colour = Night::ink}))
{
    addPart<Shape>("mcLine", QRectF(0, lineY - 1, drawnWidth, 1), Night::ink).setOpacity(0.25);
    Night::addMainKey(*this, "mcZnClose", {drawnWidth - 96, 0, 96, 48}, checkGlyph).onPress = [this] { f_Close(); };
}

void mySelectHomePage::init()
{
    init(Globals.paramVisu->getNavigation());
}

void mySelectHomePage::init(ElemList<NavigationNode> buildings)
{
    // The tree is kept so that a tap can rebuild the columns without asking for it again.
    buildings_ = std::move(buildings);
    rebuild();
}

void mySelectHomePage::rebuild()
{
    heading_.setText(Txt.p_label_6);
    const Path path = pathToHomePage(buildings_);
    const auto listed = listedPlaces(buildings_, path);
    // The height left for the columns, in the picker's own units, so its position and scale must
    // be set before. With 800 pixels down to the lower bar and a scale of 0.8, it is 1000 - 96 =
    // 904.
    const double window = (Globals.stage_height - Globals.barre_bas_h - y()) / scaleY() - lineY;
    for (size_t depth = 0; depth < columns_.size(); ++depth)
        columns_[depth].fill(listed[depth], depth < path.size() ? path[depth] : nullptr, window);
}

mySelectHomePage::Column::Column(mySelectHomePage& picker, int index)
    : picker(picker), index(index),
      title(picker.addPart<Text>("title_n" + std::to_string(index),
                                 QRectF(index * columnPitch, lineY - 36, buttonRect.width(), 32),
                                 TextStyle{.letterSpacing = 1.5, .colour = Night::softInk})),
      zone(picker.add<Zone>()), elem(picker.addPart("elem_n" + std::to_string(index)))
{
    // The zone takes the presses, so that a drag may also begin between two buttons.
    elem.setTouchable(false);
    zone.onPress = [this] { gesture.press(); };
    zone.onWheel = [this](double steps) { wheel(steps); };
    gesture.onTap = [this](QPointF point) { Select_Level(point.y()); };
}

void mySelectHomePage::Column::fill(const Places& places, const NavigationNode* marked, double window)
{
    // Ends a drag that is still going on before its buttons are replaced.
    gesture.cancel();
    title.setText(Txt.p_hp_titre(index));
    zone.setRect({index * columnPitch, lineY, buttonRect.width(), window});
    elem.removeChildren();
    elem.setPosition(index * columnPitch, lineY);
    elem.setMask(QRectF(0, lineY, drawnWidth, window));

    std::optional<double> markedY;
    double y = 2.5;
    for (const auto& place : places) {
        const double mark = place.get() != marked ? noMark : isHomePage(*place) ? homeMark : aboveHomeMark;
        elem.add<mySelectHomePageBtn>(*place, placeTypes.at(index), mark).setY(y);
        if (mark != noMark)
            markedY = y;
        y += buttonPitch;
    }

    overhang = elem.height() - window;
    // With an overhang of 100 the column's y may go from -9 to 101.
    const ScrollOrTap::Range range{lineY - overhang - slack, lineY + slack};
    // Up to an overhang of -10 the range would be empty or reversed, so such a short column does
    // not scroll at all.
    gesture.setRange(overhang > -2 * slack ? std::optional(range) : std::nullopt);
    // Brings the marked button to 5 below the column's top edge.
    if (markedY && overhang > -slack)
        gesture.scrollTo(lineY - *markedY + slack);
}

void mySelectHomePage::Column::wheel(double steps)
{
    if (gesture.scrolls())
        elem.setY(Globals.test_min_max(elem.y() + steps * pixelsPerWheelStep, lineY - overhang - 2 * slack, lineY));
}

void mySelectHomePage::Column::Select_Level(double y)
{
    for (const auto& child : elem.children()) {
        // Buttons are 40 high at a pitch of 45, so a tap in the gap of 5 between two of them
        // chooses nothing.
        if (y < child->y() || y > child->y() + buttonRect.height())
            continue;
        // The cast relies on fill, which puts nothing but these buttons into elem.
        const auto& button = static_cast<const mySelectHomePageBtn&>(*child);
        Globals.Homepage_ID = button.ID;
        Globals.Homepage_Name = button.nom;
        Globals.Homepage_Type = button.f_type;
        // Rebuilding removes the buttons, so neither the loop nor the button may be used after it.
        return picker.rebuild();
    }
}

} // namespace lumo
