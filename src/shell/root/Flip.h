#pragma once

#include "platform/Clock.h"
#include "shell/root/Frame.h"

namespace lumo {

/// The card flip between the navigation side and the workspace. Only the backdrops and the title turn; what lies on a
/// side stays hidden until the last step.
class Flip {
public:
    /// What the navigation side shows: the navigation panel or the settings.
    enum class HomeType { Navigation, Generaux };

    Flip(Frame& frame, Node& navigation, Node& settings);

    /// Makes the first step at once. A flip that is running takes the new target and goes on.
    void turn(bool toNavigationSide);
    /// The same, but the first step comes with the first tick.
    void turnSoon(bool toNavigationSide);
    /// Ends a running flip at once, on its target.
    void finish();
    bool running() const { return timerPageMove.running(); }
    /// Puts the settings on the screen without a flip.
    void showSettings();

    /// The navigation side is shown, or being flipped to.
    bool navigation_flagOpen = false;
    HomeType pageHomeTyp = HomeType::Navigation;
    /// A flip has ended.
    CallbackSlot<> onArrival;

private:
    void navOpenClose();
    void showFace(bool workspace, int degrees);
    void arrive();

    Frame& frame_;
    Node& navigation_;
    Node& settings_;
    int angle = 0;
    Timer timerPageMove;
};

} // namespace lumo
