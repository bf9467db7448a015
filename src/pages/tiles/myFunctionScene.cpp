/*
 * Plays a scene from its tile and swaps the power key for the running time meanwhile. execScene
 * hooks the tile's callbacks into a play, and endPlay unhooks them and brings the key back,
 * whether the play completes or is stopped.
 */
#include "pages/tiles/myFunctionScene.h"

#include "scenes/model/mySceneFunction.h"
#include "shell/services/Globals.h"

namespace lumo {

myFunctionScene::myFunctionScene()
    : mcSymbolConfig(addPart<mySymbol>("mcSymbolConfig", Pictogram::Power, 30)),
      playTime_(addLabel(*this, "mcDelay", centredRect(52, 30).translated(keyCentre()),
                         {.size = Look::headingText, .weight = Weight::semiBold, .align = Align::centre}))
{
    addDivider();
    mcSymbolConfig.setPosition(keyCentre());
    centreName(nameLeft, keyZone().left() - 8);
    showPlayTime({});
}

myFunctionScene::~myFunctionScene()
{
    // The callbacks hold a pointer to this tile, so they must be cleared before it goes.
    releasePlay();
}

bool myFunctionScene::hasOwnWrite() const
{
    // Only an address that is present but empty answers false; a missing one counts as an own
    // write.
    return !param.has("adr_KNX") || !param.label("adr_KNX").isEmpty();
}

void myFunctionScene::setUp()
{
    if (!param.has("v_send") && param.has("value"))
        param.set("v_send", param.text("value"));
    objStatus.inactif = Globals.modeRecScene && !hasOwnWrite();
}

void myFunctionScene::execScene()
{
    // Unhooking the previous play first keeps its late callbacks from ending the new one.
    releasePlay();
    showPlayTime({});
    play_ = mySceneFunction::makeCurrent();
    play_->affDisplayDelay = [this](int step, std::optional<int>) { showPlayTime(step); };
    play_->play_complete = [this] { endPlay(); };
    play_->loadAndExecScene(ID);
}

void myFunctionScene::stopScene()
{
    if (!play_)
        return;
    play_->stopLoadAndExecScene();
    endPlay();
}

void myFunctionScene::endPlay()
{
    releasePlay();
    showPlayTime({});
    setColor(State::unselect);
}

void myFunctionScene::releasePlay()
{
    // play_ is emptied before the slots are cleared, and a second call finds nothing to do.
    if (const auto play = std::exchange(play_, {}))
        play->clearSlots();
}

void myFunctionScene::showPlayTime(std::optional<int> step)
{
    // What counts is whether a step is given: step 0 already shows the time.
    mcSymbolConfig.setVisible(!step);
    playTime_.parent()->setVisible(step.has_value());
    if (step)
        playTime_.setText(playTimeText(*step));
}

} // namespace lumo
