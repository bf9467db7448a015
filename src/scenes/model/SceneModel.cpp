/*
 * Keeps the steps of a scene in one flat vector, searched linearly by key, where `put` holds the
 * steps of a function, and within it of a panel, side by side.
 */
#include "scenes/model/SceneModel.h"

#include <algorithm>

namespace lumo {

SceneElement* SceneModel::find(const StepKey& key)
{
    const auto found = std::ranges::find(steps, key, &SceneElement::key);
    return found == steps.end() ? nullptr : &*found;
}

void SceneModel::put(SceneElement step)
{
    if (SceneElement* earlier = find(step)) {
        *earlier = std::move(step);
        return;
    }
    const auto sameFunction = [&](const SceneElement& other) { return other.ID_fct == step.ID_fct; };
    const auto samePanel = [&](const SceneElement& other) {
        return sameFunction(other) && other.ID_cmd == step.ID_cmd;
    };

    auto last = std::find_if(steps.rbegin(), steps.rend(), samePanel);
    if (last == steps.rend())
        last = std::find_if(steps.rbegin(), steps.rend(), sameFunction);
    // `base()` of a reverse iterator points just past the element found, so the step lands right
    // behind its group: among panels A, A, B of one function, another A goes in at index 2.
    steps.insert(last == steps.rend() ? steps.end() : last.base(), std::move(step));
}

void SceneModel::remove(const StepKey& key)
{
    // The key is captured by copy, because it may refer to a step inside `steps`, whose elements
    // shift during the erasure.
    std::erase_if(steps, [key](const SceneElement& step) { return step.key() == key; });
}

} // namespace lumo
