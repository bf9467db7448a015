#pragma once

#include <QString>

namespace lumo {

/// What a control needs of the scene recorder in `Globals.SceneFunction`.
class SceneRecorder {
public:
    enum class LabelType { txt, symbol };

    virtual ~SceneRecorder() = default;

    /// Records a button-like step, `dt` milliseconds after the recording's base delay.
    virtual void setBtnFunction(const QString& ID, bool select, LabelType label_type, const QString& label_param,
                                const QString& ID_int, const QString& DPT, const QString& cmd, double dt = 0) = 0;

    /// Records the step of a slider or a colour control.
    virtual void setSliderFunction(const QString& ID, bool select, const QString& texte, const QString& valeur,
                                   const QString& ID_int, const QString& DPT, const QString& cmd) = 0;
};

} // namespace lumo
