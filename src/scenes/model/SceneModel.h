#pragma once

#include "scenes/model/SceneElement.h"

#include <vector>

namespace lumo {

/// A scene in memory.
struct SceneModel {
    /// Null when there is no such step.
    SceneElement* find(const StepKey& key);
    /// Replaces the step of that control, or files a new one with the others of its panel and function.
    void put(SceneElement step);
    void remove(const StepKey& key);

    std::optional<QString> version_scene;
    /// By function, then by panel: steps that fall due together are sent in this order.
    std::vector<SceneElement> steps;
};

} // namespace lumo
