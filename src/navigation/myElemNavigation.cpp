/*
 * Builds a room's row from a name plate, one touch zone and a line of scaled icons, one for each
 * category of the room. `setColor` paints the row, stores the state in `select` and resolves the
 * icon under the finger into `ID_cat`, which is read afterwards. `setCategorie` moves the
 * highlight only and leaves `ID_cat` as it was.
 */
#include "navigation/myElemNavigation.h"

#include "navigation/Categories.h"
#include "shell/services/Drawing.h"
#include "shell/services/Globals.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr double pitch = 46;
constexpr double iconSize = 40;
constexpr double iconScale = iconSize / myNavigationFct::size;
// As high as the cards of the icons.
constexpr double plateHeight = iconSize - myNavigationFct::gap * iconScale;
constexpr QRectF plate{3, (pitch - plateHeight) / 2, 180, plateHeight};

} // namespace

myElemNavigation::myElemNavigation(const QString& name, const QString& roomID)
    : nom(name), ID(roomID), fct_list(addPart("fct_list"))
{
    drawNavigationCard(*this, plate, Look::fieldRadius);
    // Heavier than the default: the pale name stands on the light face of the chosen row too.
    addLabel(*this, "mcTxt", plate.adjusted(12, 0, -8, 0), {.weight = Weight::semiBold, .letterSpacing = 1.3}, nom);
    // Takes the full pitch of 46, more than the plate's height, so stacked rows leave no dead
    // strip between them.
    addPart<Zone>("mcZn", QRectF(0, 0, plate.right(), pitch));

    fct_list.setPosition(plate.width() + 6, (pitch - iconSize) / 2);
    for (const auto& category : categoriesOf(ID)) {
        auto& icon = fct_list.add<myNavigationFct>(category);
        icon.setScale(iconScale);
        icon.setX(iconSize * static_cast<double>(icons_.size()));
        icons_.push_back(&icon);
    }
}

void myElemNavigation::setColor(State state)
{
    codeCouleur.setColorElemNavigation(*this, state);
    select = state == State::select;
    // While the row is not selected the test fails for each icon, so `ID_cat` is emptied.
    const auto* picked = selectFirst(icons_, [this](auto& icon) { return select && icon.takes(fct_list.pointer()); });
    ID_cat = picked ? std::optional(picked->ID_cat) : std::nullopt;
}

void myElemNavigation::setCategorie()
{
    selectFirst(icons_, [](auto& icon) { return sameID(icon.ID_cat, Globals.ID_Theme); });
}

} // namespace lumo
