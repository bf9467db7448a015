#include "pages/tiles/myFunctionScene.h"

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

bool myFunctionScene::hasOwnWrite() const
{
    return !param.has("adr_KNX") || !param.label("adr_KNX").isEmpty();
}

void myFunctionScene::setUp()
{
    if (!param.has("v_send") && param.has("value"))
        param.set("v_send", param.text("value"));
    objStatus.inactif = Globals.modeRecScene && !hasOwnWrite();
}

void myFunctionScene::execScene() {}

void myFunctionScene::showPlayTime(std::optional<double> step)
{
    mcSymbolConfig.setVisible(!step);
    playTime_.parent()->setVisible(step.has_value());
    if (step)
        playTime_.setText(Globals.setValeurAff(*step / 10, 1));
}

} // namespace lumo
