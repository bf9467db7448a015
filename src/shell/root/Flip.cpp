/*
 * Turns the backdrops between the workspace and the navigation side in timer steps. turn and
 * turnSoon set the target and start the timer, navOpenClose draws a step from the shared angle,
 * and arrive settles the target side and reports it. The target is read anew at each step, so it
 * may change in mid-flip.
 */
#include "shell/root/Flip.h"

#include "shell/services/Globals.h"

namespace lumo {
namespace {

constexpr int degreesPerStep = 20;

} // namespace

Flip::Flip(Frame& frame, Node& navigation, Node& settings)
    : frame_(frame), navigation_(navigation), settings_(settings),
      timerPageMove(Globals.dt_Move, [this] { navOpenClose(); })
{
}

void Flip::turn(bool toNavigationSide)
{
    // Read before turnSoon starts the timer, so that a flip already under way gets no extra step.
    const bool wasRunning = running();
    turnSoon(toNavigationSide);
    if (!wasRunning)
        navOpenClose();
}

void Flip::turnSoon(bool toNavigationSide)
{
    navigation_flagOpen = toNavigationSide;
    timerPageMove.start();
}

void Flip::finish()
{
    if (running())
        arrive();
}

void Flip::showSettings()
{
    for (Node* other : {&frame_.myWorkspace, &frame_.mcWorkspaceFond, &navigation_})
        other->setVisible(false);
    frame_.mcNavFond.setVisible(true);
    settings_.setVisible(true);
}

void Flip::navOpenClose()
{
    if (navigation_flagOpen) {
        frame_.ligne_haut.setVisible(false);
        frame_.ligne_bas.setVisible(false);
    }
    // The angle runs from 20 to 180 in nine drawn steps, and the tenth arrives.
    angle += degreesPerStep;
    if (angle > 180)
        return arrive();

    for (Node* content :
         std::initializer_list<Node*>{&frame_.myWorkspace, &frame_.txtConnections, &navigation_, &settings_})
        content->setVisible(false);

    // Toward navigation, 80 still shows the workspace and 100 the navigation side. Past 90 the
    // title gets another half turn, so that it ends upright at 360 instead of mirrored.
    const bool unfolding = angle > 90;
    showFace(unfolding != navigation_flagOpen, angle);
    frame_.FondTxt.setRotationY(unfolding ? angle + 180 : angle);
}

void Flip::showFace(bool workspace, int degrees)
{
    frame_.mcWorkspaceFond.setVisible(workspace);
    frame_.mcNavFond.setVisible(!workspace);
    (workspace ? frame_.mcWorkspaceFond : frame_.mcNavFond).setRotationY(degrees);
    frame_.FondTxt.setVisible(workspace);
}

void Flip::arrive()
{
    angle = 0;
    timerPageMove.stop();
    // The target may have changed since the last drawn step.
    showFace(!navigation_flagOpen, 180);
    frame_.FondTxt.setRotationY(0);
    if (navigation_flagOpen) {
        (pageHomeTyp == HomeType::Navigation ? navigation_ : settings_).setVisible(true);
    } else {
        for (Node* part : std::initializer_list<Node*>{&frame_.myWorkspace, &frame_.txtConnections, &frame_.ligne_haut,
                                                       &frame_.ligne_bas})
            part->setVisible(true);
    }
    // Called last, so that a listener finds the flip finished and can start another.
    onArrival();
}

} // namespace lumo
