#pragma once

#include "shell/services/SceneRecorder.h"

#include <optional>

namespace lumo {

/// Where a step is filed. A control has at most one step for each function and panel.
struct StepKey {
    QString ID_fct;
    QString ID_cmd;   ///< "0" for a tile's own command.
    QString ID_model; ///< "0" for a tile's own command and for the switch of a week timer.

    bool operator==(const StepKey&) const = default;
};

/// One step of a scene.
struct SceneElement : StepKey {
    SceneRecorder::LabelType label_type = SceneRecorder::LabelType::txt;
    QString label_param;
    QString valeur;
    QString interface;
    QString cmd; ///< One or more commands, set apart by "|".
    QString DPT;
    /// From the start of the scene, in its `DelayUnit`. A step whose delay is NaN is never sent.
    double delay = 0;

    /// Recorded since the scene was last loaded or saved.
    bool newFct = false;
    /// Its row in the editor's list.
    std::optional<int> n;

    const StepKey& key() const { return *this; }
};

} // namespace lumo
