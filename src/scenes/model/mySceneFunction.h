#pragma once

#include "connections/myLoadXML.h"
#include "connections/mySendXML.h"
#include "scenes/model/ScenePlayer.h"
#include "scenes/model/SceneXml.h"

#include <list>

namespace lumo {

/// One scene: loaded from the box and saved there, recorded into and played. While it plays or waits for its steps it
/// stays alive without an owner, so an owner that lets go of it clears its slots.
class mySceneFunction : public SceneRecorder, public std::enable_shared_from_this<mySceneFunction> {
public:
    /// A new one, which becomes `Globals.SceneFunction` unless a recording is running into the one that is there.
    static std::shared_ptr<mySceneFunction> makeCurrent();
    /// Ends the runs and the loads that have outlived their owners; due before the app goes down.
    static void resetSharedState();
    /// Whether any scene is playing or waiting for its steps.
    static bool anyBusy();

    /// Only a shared pointer may own it.
    mySceneFunction();

    /// Asks for a scene of the kind `Globals.Scene_Type`. Steps that are recorded before the answer comes are kept.
    void loadScene(const QString& ID);
    /// Asks once more, if every load so far has failed.
    void retryLoad();
    void loadAndExecScene(const QString& ID);
    void stopLoadAndExecScene();
    /// Saves over the scene that was loaded, whatever page is open by now. Before that it does nothing, since it would
    /// wipe steps that nobody has seen. The answer does not undo what is edited while it is on its way.
    void saveScene(const QString& nom);

    void setBtnFunction(const QString& ID, bool select, LabelType label_type, const QString& label_param,
                        const QString& ID_int, const QString& DPT, const QString& cmd, double dt = 0) override;
    void setSliderFunction(const QString& ID, bool select, const QString& texte, const QString& valeur,
                           const QString& ID_int, const QString& DPT, const QString& cmd) override;
    void setDelay(const StepKey& step, double delay);
    void deleteObj(const StepKey& step);
    void resetAll();

    void startPlay();
    void stopPlay();

    bool loaded() const { return loadedUnit_.has_value(); }
    /// It has been edited since the box last had all of it.
    bool unsaved() const { return edits_ != savedEdits_; }
    /// That of its own load, whatever other scene has been loaded since; before it, that of `Globals.scene_version`.
    DelayUnit unit() const { return loadedUnit_.value_or(delayUnitOf(Globals.scene_version)); }

    /// A load or a save has been answered.
    CallbackSlot<const SceneModel&> updateList;
    /// After each tick of a run, with the last row among the steps just sent.
    CallbackSlot<int, std::optional<int>> affDisplayDelay;
    CallbackSlot<> play_complete;
    void clearSlots();

    SceneModel param;
    /// The base delay of newly recorded steps; during a run, its length in ticks.
    double delayMax = 0;

private:
    void request();
    void takeLoaded(SceneModel scene);
    void takeSaved(SceneModel scene, int editsSent);
    void record(const QString& ID, SceneElement step);
    /// Called whenever a run or a load has begun or ended.
    void updateLifetime();

    std::optional<SceneAddress> address_;
    std::optional<DelayUnit> loadedUnit_;
    bool autoPlay_ = false;
    int edits_ = 0;
    int savedEdits_ = 0;

    std::list<std::shared_ptr<myLoadXML>> loads_;
    mySendXML sender_;
    ScenePlayer player_{param};
};

} // namespace lumo
