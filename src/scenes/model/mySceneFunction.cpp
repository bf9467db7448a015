/*
 * Runs a scene through loading, recording, playing and saving, all on the shared `param`, which
 * the player reads at each tick. Edits are counted, and comparing that count with the one last
 * known to the box tells whether anything is unsaved. Answers arrive later through callbacks, so
 * each of them allows for edits made in the meantime. A set of shared pointers keeps a scene alive
 * while it is busy.
 */
#include "scenes/model/mySceneFunction.h"

#include "platform/EventLoop.h"

#include <set>

namespace lumo {
namespace {

/// The scenes that are playing or loading.
std::set<std::shared_ptr<mySceneFunction>>& busyScenes()
{
    static std::set<std::shared_ptr<mySceneFunction>> scenes;
    return scenes;
}

} // namespace

std::shared_ptr<mySceneFunction> mySceneFunction::makeCurrent()
{
    auto scene = std::make_shared<mySceneFunction>();
    // While a recording is on, the scene that receives it stays in place, and the new one is only
    // returned to the caller.
    if (!Globals.modeRecScene || !Globals.SceneFunction)
        Globals.SceneFunction = scene;
    return scene;
}

void mySceneFunction::resetSharedState()
{
    // The set is emptied at once, while the exchanged copy keeps each scene alive until its run
    // and its loads are ended.
    for (const auto& scene : std::exchange(busyScenes(), {})) {
        scene->player_.stop();
        scene->loads_.clear();
    }
}

bool mySceneFunction::anyBusy()
{
    return !busyScenes().empty();
}

mySceneFunction::mySceneFunction()
{
    player_.onTick = [this](int tick, std::optional<int> n) {
        // On the last tick the player has already stopped, so this call also takes the finished
        // scene out of the busy set.
        updateLifetime();
        affDisplayDelay(tick, n);
    };
    player_.onComplete = [this] { play_complete(); };
}

void mySceneFunction::clearSlots()
{
    updateList = {};
    affDisplayDelay = {};
    play_complete = {};
}

void mySceneFunction::updateLifetime()
{
    // The erase below may drop the last lasting reference while a callback of this scene is still
    // running; the one handed over here outlives that.
    destroyAfterEvent(shared_from_this());
    if (player_.running() || !loads_.empty())
        busyScenes().insert(shared_from_this());
    else
        busyScenes().erase(shared_from_this());
}

void mySceneFunction::loadScene(const QString& ID)
{
    address_.emplace(Globals.Scene_Type, ID);
    request();
}

void mySceneFunction::retryLoad()
{
    if (address_ && !loaded() && loads_.empty())
        request();
}

void mySceneFunction::request()
{
    // List iterators stay valid while other loads come and go, so `finish` can erase exactly its
    // own.
    const auto load = loads_.insert(loads_.end(), std::make_shared<myLoadXML>(address_->loadUrl));
    const auto finish = [this, load] {
        // The running callback belongs to this load, which must therefore survive its removal from
        // the list.
        destroyAfterEvent(*load);
        loads_.erase(load);
        updateLifetime();
    };
    const auto answered = [this, finish](const XmlElement& answer) {
        finish();
        if (auto scene = readScene(answer))
            takeLoaded(std::move(*scene));
    };
    (*load)->expectRoot(answered, finish);
    (*load)->startLoad(address_->loadForm());
    updateLifetime();
}

void mySceneFunction::takeLoaded(SceneModel scene)
{
    // Read before `loadedUnit_` changes, as the steps recorded so far still count in this unit. A
    // delay of 1.5 in seconds becomes 1500 in a scene that counts milliseconds.
    const DelayUnit unitSoFar = unit();
    Globals.scene_version = scene.version_scene.value_or("1.0");
    loadedUnit_ = delayUnitOf(Globals.scene_version);

    // Everything counts as saved at first; each recorded step carried over below adds one edit, so
    // the scene ends up unsaved only if there was one.
    savedEdits_ = edits_;
    for (SceneElement& step : std::exchange(param, std::move(scene)).steps) {
        if (step.newFct) {
            step.delay = fromMilliseconds(toMilliseconds(step.delay, unitSoFar), unit());
            param.put(std::move(step));
            ++edits_;
        }
    }
    updateList(param);
    if (autoPlay_)
        startPlay();
}

void mySceneFunction::loadAndExecScene(const QString& ID)
{
    autoPlay_ = true;
    loadScene(ID);
}

void mySceneFunction::stopLoadAndExecScene()
{
    autoPlay_ = false;
    stopPlay();
}

void mySceneFunction::saveScene(const QString& nom)
{
    if (!loaded())
        return;
    sender_.url = address_->saveUrl;
    // Both values are captured at sending, because `param` and `edits_` may change before the
    // answer comes.
    sender_.expectRoot([this, editsSent = edits_, emptySent = param.steps.empty()](const XmlElement& answer) {
        // A box that answers steps with none has not kept them.
        if (auto scene = readScene(answer); scene && (emptySent || !scene->steps.empty()))
            takeSaved(std::move(*scene), editsSent);
    });
    sender_.startSend(address_->saveDocument(nom, param));
}

void mySceneFunction::takeSaved(SceneModel scene, int editsSent)
{
    // If 5 edits were sent and a sixth followed, the counts are 6 and 5: the scene stays unsaved
    // and `param` is not overwritten.
    savedEdits_ = editsSent;
    if (!unsaved())
        param = std::move(scene);
    updateList(param);
}

void mySceneFunction::setBtnFunction(const QString& ID, bool, LabelType label_type, const QString& label_param,
                                     const QString& ID_int, const QString& DPT, const QString& cmd, double dt)
{
    // `dt` is in milliseconds whatever the scene's unit: a base of 2 s and a `dt` of 500 give 2.5.
    if (Globals.ID_Fonction != "-1" && Globals.ID_Cmd != "-1")
        record(ID, {{}, label_type, label_param, {}, ID_int, cmd, DPT, delayedBy(delayMax, dt, unit())});
}

void mySceneFunction::setSliderFunction(const QString& ID, bool, const QString& texte, const QString& valeur,
                                        const QString& ID_int, const QString& DPT, const QString& cmd)
{
    record(ID, {{}, LabelType::txt, texte, valeur, ID_int, cmd, DPT, delayMax});
}

void mySceneFunction::record(const QString& ID, SceneElement step)
{
    // The function and panel come from the globals at this moment, so recording the same control
    // there again replaces its earlier step.
    step.ID_fct = Globals.ID_Fonction;
    step.ID_cmd = Globals.ID_Cmd;
    step.ID_model = ID;
    step.label_param.remove('\'');
    step.newFct = true;
    param.put(std::move(step));
    ++edits_;
}

void mySceneFunction::setDelay(const StepKey& step, double delay)
{
    if (SceneElement* found = param.find(step); found && found->delay != delay) {
        found->delay = delay;
        ++edits_;
    }
}

void mySceneFunction::deleteObj(const StepKey& step)
{
    param.remove(step);
    ++edits_;
}

void mySceneFunction::resetAll()
{
    param = {};
    ++edits_;
}

void mySceneFunction::startPlay()
{
    // This overwrites the base delay for recording; `stopPlay` sets it back to 0.
    delayMax = player_.runLength(unit());
    player_.start(unit());
}

void mySceneFunction::stopPlay()
{
    delayMax = 0;
    player_.stop();
    // Stopping the player by hand triggers no callback, so the busy set has to be updated here.
    updateLifetime();
}

} // namespace lumo
