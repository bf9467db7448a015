#pragma once

#include "data/store/Records.h"
#include "scenes/editor/earlier/myLineSceneCmd.h"
#include "scenes/model/SceneModel.h"

namespace lumo {

/// A row of the list's earlier layout: one function with its steps stacked beside its name. No screen builds it.
class myLineScene : public Node {
public:
    myLineScene(const PageRecord& function, const SceneModel& scene);

    /// `unselect` shows whether it holds steps; `actif` marks it as active and paints it as selected.
    void setColor(State state);

    QString ID;
    bool select = false;
    bool actif = false;

private:
    Shape& mcFond;
    Node& mcCmd;
    std::vector<myLineSceneCmd*> steps_;
};

} // namespace lumo
