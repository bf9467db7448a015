/*
 * Draws one step with its label, a knob on a track and the delay as text. A press on the knob
 * starts the follow_ timer, whose ticks move the knob with the pointer and turn its place into a
 * delay. The next release stops the timer and hands the delay to the current scene, so the scene
 * hears of a drag once, at its end.
 */
#include "scenes/editor/earlier/myLineSceneCmd.h"

#include "platform/Touch.h"
#include "scenes/model/mySceneFunction.h"
#include "shell/services/codeCouleur.h"
#include "shell/services/mySymbol.h"

namespace lumo {
namespace {

constexpr double middle = myLineSceneCmd::pitch / 2;
constexpr QRectF track{140, middle - 1.5, 50, 3};
constexpr double startPixelsPerUnit = 2;
constexpr double longestDelay = 30;

double onTrack(double x)
{
    return Globals.test_min_max(x, track.left(), track.right());
}

} // namespace

myLineSceneCmd::myLineSceneCmd(const SceneElement& step)
    : step_(step.key()), delay_(step.delay),
      delayText_(addLabel(*this, "mcDelay", {track.right() + 20, 0, 50, pitch}, {}, numberText(step.delay))),
      mcCurseur(addPart("mcCurseur"))
{
    if (step.label_type == SceneRecorder::LabelType::symbol) {
        auto& symbol = addPart<mySymbol>("mcSymbol", 24);
        symbol.setPosition(60, middle);
        symbol.show(toNumber(step.label_param));
    } else {
        addLabel(*this, "mcTxt", {0, 0, 120, pitch}, {.align = Align::centre}, step.label_param);
    }
    addPart<Shape>("mcLigne", capsule(track)).setTouchable(false);

    mcCurseur.add<Zone>(centredRect(pitch, pitch));
    mcCurseur.add<Shape>(circle({}, 9));
    mcCurseur.setPosition(onTrack(track.left() + startPixelsPerUnit * numberOr(delay_, 0)), middle);
    mcCurseur.onPress = [this] {
        follow_.restart();
        release_ = Touch::onNextRelease([this](Release) { release(); });
    };
    setColor(State::actif);
}

void myLineSceneCmd::setColor(State state)
{
    codeCouleur.setColorLineSceneCmd(*this, state);
}

void myLineSceneCmd::follow()
{
    mcCurseur.setX(onTrack(pointer().x()));
    // The track stands for 0 to 30 over its width of 50: with the knob at 165, 25 * 30 / 50 gives
    // 15.
    delay_ = roundHalfUp((mcCurseur.x() - track.left()) * longestDelay / track.width());
    delayText_.setText(numberText(delay_));
}

void myLineSceneCmd::release()
{
    follow_.stop();
    // Without a mySceneFunction in Globals the new delay stays in this line alone.
    if (const auto scene = std::dynamic_pointer_cast<mySceneFunction>(Globals.SceneFunction))
        scene->setDelay(step_, delay_);
}

} // namespace lumo
