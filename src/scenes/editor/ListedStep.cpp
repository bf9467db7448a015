/*
 * Finds where the functions used by a scene's steps are in the project, and lists the steps that
 * were found in order of their delay. findFunctions first notes the wanted identifiers, then walks
 * buildings, floors and rooms once to fill in their places. listSteps sorts the steps by these and
 * numbers them in the scene itself. The project is read from Globals, and without one the list is
 * empty.
 */
#include "scenes/editor/ListedStep.h"

#include "data/store/paramVisu_AIR.h"
#include "platform/Numbers.h"
#include "shell/services/Globals.h"

#include <QHash>

#include <algorithm>

namespace lumo {
namespace {

constexpr auto separator = " | ";

/// By the identifiers that are looked for; the place of one that has not been found is empty.
using Places = QHash<QString, FunctionPlace>;

// The place is passed by value, so the theme and group set here do not reach the caller. A missing
// list counts as empty.
void searchCategories(const NavigationNode& node, FunctionPlace here, Places& places)
{
    const paramVisu_AIR& project = *Globals.paramVisu;
    for (const auto& category : project.getCategorie(node.ID).value_or(ElemList<ThemeRecord>())) {
        here.p_theme = category;
        for (const auto& group : project.getPage(category->ID).value_or(ElemList<PageRecord>())) {
            here.p_groupe = group;
            for (const auto& function : group->elem) {
                // The first place found is kept when a function turns up again elsewhere.
                if (const auto wanted = places.find(function->ID); wanted != places.end() && !wanted->p_fonction) {
                    *wanted = here;
                    wanted->p_fonction = function;
                }
            }
        }
    }
}

Places findFunctions(const SceneModel& scene)
{
    Places places;
    if (!Globals.paramVisu)
        return places;
    for (const SceneElement& step : scene.steps)
        places.insert(step.ID_fct, {});

    const ElemList<NavigationNode>& buildings = Globals.paramVisu->getNavigation();
    for (const auto& building : buildings) {
        FunctionPlace here{.p_building = building, .nbr_building = buildings.size()};
        // Searched before a floor or room is set, so that functions of the building itself have
        // neither.
        searchCategories(*building, here, places);
        for (const auto& floor : building->elem) {
            here.p_floor = floor;
            for (const auto& room : floor->elem) {
                here.p_piece = room;
                searchCategories(*room, here, places);
            }
        }
    }
    return places;
}

} // namespace

QString FunctionPlace::locationText() const
{
    // A sole building is not named; a function outside the rooms then reads HOME.
    QString text = nbr_building > 1 ? p_building->nom + separator : QString();
    if (p_piece)
        text += p_floor->nom + separator + p_piece->nom;
    return text.isEmpty() ? "HOME" : text;
}

QString FunctionPlace::functionText() const
{
    return p_groupe->nom.isEmpty() ? p_fonction->nom : p_groupe->nom + separator + p_fonction->nom;
}

std::vector<ListedStep> listSteps(SceneModel& scene)
{
    const Places places = findFunctions(scene);
    std::vector<SceneElement*> found;
    for (SceneElement& step : scene.steps) {
        // Cleared for every step, so that those not found keep no number from an earlier listing.
        step.n.reset();
        if (places[step.ID_fct].p_fonction)
            found.push_back(&step);
    }
    // Delay decides first, then the theme: (0, 2), (5, 0), (0, 1) become (0, 1), (0, 2), (5, 0).
    // Equal steps keep their order in the scene, and a delay replaced by infinity comes last.
    std::ranges::stable_sort(found, {}, [&](const SceneElement* step) {
        return std::pair(numberOr(step->delay, INFINITY), places.find(step->ID_fct)->p_theme->themeOrder);
    });

    std::vector<ListedStep> listed;
    for (SceneElement* step : found) {
        // Numbers count from 0 and are set before the step enters the list, so that the entry has
        // it too.
        step->n = int(listed.size());
        listed.push_back({places[step->ID_fct], *step});
    }
    return listed;
}

double largestDelay(const std::vector<ListedStep>& steps)
{
    double largest = 0;
    // std::fmax passes over a delay that is NaN. An empty list gives 0.
    for (const ListedStep& step : steps)
        largest = std::fmax(largest, step.p_scene.delay);
    return largest;
}

} // namespace lumo
