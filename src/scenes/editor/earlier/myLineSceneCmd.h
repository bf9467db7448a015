#pragma once

#include "platform/Clock.h"
#include "scenes/model/SceneElement.h"
#include "shell/services/Drawing.h"
#include "shell/services/Globals.h"
#include "shell/services/State.h"

namespace lumo {

/// One step of a `myLineScene`: its label, and a knob that sets its delay. No screen builds it.
class myLineSceneCmd : public Node {
public:
    static constexpr double pitch = 40;

    explicit myLineSceneCmd(const SceneElement& step);

    void setColor(State state);

private:
    void follow();
    void release();

    StepKey step_;
    double delay_;
    Text& delayText_;
    Node& mcCurseur;
    Timer follow_{Globals.dt_Send, [this] { follow(); }};
    Subscription release_;
};

} // namespace lumo
