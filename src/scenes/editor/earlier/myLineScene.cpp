/*
 * Gathers the steps of one function from a scene and stacks them beside its name, one line each.
 * The constructor builds the lines once, and setColor() passes a look on to them. A row without
 * steps is still one pitch high.
 */
#include "scenes/editor/earlier/myLineScene.h"

#include "shell/services/codeCouleur.h"

#include <algorithm>

namespace lumo {
namespace {

constexpr double rowWidth = 430;
constexpr double stepsLeft = 155;
constexpr double pitch = myLineSceneCmd::pitch;

} // namespace

myLineScene::myLineScene(const PageRecord& function, const SceneModel& scene)
    : ID(function.ID), mcFond(addPart<Shape>("mcFond")), mcCmd(addPart("mcCmd"))
{
    addLabel(*this, "mcTxt", {12, 0, stepsLeft - 16, pitch}, {}, function.nom);
    mcCmd.setX(stepsLeft);
    for (const SceneElement& step : scene.steps) {
        if (step.ID_fct == ID) {
            auto& line = mcCmd.add<myLineSceneCmd>(step);
            line.setY(pitch * double(steps_.size()));
            steps_.push_back(&line);
        }
    }

    const QRectF area(0, 0, rowWidth, pitch * double(std::max<size_t>(steps_.size(), 1)));
    mcFond.setPath(roundedRect(area, Look::fieldRadius));
    // The zone only measures the row: the knobs lie under it.
    addPart<Zone>("mcZn", area).setTouchable(false);
    // unselect comes first because it works out actif from the steps; select leaves actif as it
    // was.
    setColor(State::unselect);
    if (ID == Globals.ID_Scene_Elem)
        setColor(State::select);
}

void myLineScene::setColor(State state)
{
    // A select keeps the earlier actif, so a row that was inactive stays without its mcCmd.
    if (state != State::select)
        actif = state == State::actif || (state == State::unselect && !steps_.empty());
    select = state == State::select || state == State::actif;
    const State look = select ? State::select : actif ? State::actif : State::inactif;
    codeCouleur.setColorLineScene(*this, look);
    for (myLineSceneCmd* step : steps_)
        step->setColor(look);
    mcCmd.setVisible(actif);
}

} // namespace lumo
