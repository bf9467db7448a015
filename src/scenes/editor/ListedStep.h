#pragma once

#include "data/store/Records.h"
#include "scenes/model/SceneModel.h"

namespace lumo {

/// Where a function lies in the project.
struct FunctionPlace {
    std::shared_ptr<PageRecord> p_fonction;
    std::shared_ptr<PageRecord> p_groupe;
    std::shared_ptr<ThemeRecord> p_theme;
    std::shared_ptr<NavigationNode> p_building;
    size_t nbr_building = 0;
    /// These two are null for a function of the building itself.
    std::shared_ptr<NavigationNode> p_floor;
    std::shared_ptr<NavigationNode> p_piece;

    QString locationText() const;
    QString functionText() const;
};

struct ListedStep : FunctionPlace {
    SceneElement p_scene;
};

/// The steps whose functions are in the loaded project, by delay and then by the order of their categories. Each is
/// told its row (`n`), in the scene as well.
std::vector<ListedStep> listSteps(SceneModel& scene);

/// 0 when there is none above it.
double largestDelay(const std::vector<ListedStep>& steps);

} // namespace lumo
