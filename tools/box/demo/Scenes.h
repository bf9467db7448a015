#pragma once

#include "box/project/Project.h"
#include "box/services/SceneService.h"

namespace lumo::box {

/// The step that a press on the button with this caption, on the function's first panel, would record.
SceneService::Step buttonStep(const Function& function, const QString& caption, double delay = 0);
/// The step of the slider of this type ("Light", "Blind", "Slat").
SceneService::Step sliderStep(const Function& function, const QString& type, double value, double delay = 0);

/// A tile whose steps the box keeps and the app plays.
Function& addScene(Project& project, Group& group, const QString& name, std::vector<SceneService::Step> steps);

void furnishScenes(Project& house);

} // namespace lumo::box
