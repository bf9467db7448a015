/*
 * Draws a switch whose knob follows the finger. press() starts a timer that calls follow() until
 * the release, and the knob is moved through moveKnob(), which derives `etat` and the colours from
 * its position, so that the three change together.
 */
#include "scenes/timers/fields/myBtnOnOff.h"

#include "shell/services/Globals.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr double knobTravel = 22.5;
constexpr double knobRadius = 15;
// Half the width is 22.5 + 15 + 3 = 40.5, so the track is 81 by 36 and leaves 3 beside the knob at
// either end.
constexpr QRectF track = centredRect(2 * (knobTravel + knobRadius + 3), 2 * (knobRadius + 3));

} // namespace

myBtnOnOff::myBtnOnOff() : mcBtn(addParts()), follow_(Globals.dt_Move, [this] { follow(); })
{
    addPart<Zone>("mcZn", track.adjusted(-8, -4, 8, 4)).onPress = [this] { press(); };
    moveKnob(-knobTravel);
}

Node& myBtnOnOff::addParts()
{
    const TextStyle style{.size = Look::smallText, .align = Align::centre};
    addPart<Shape>("mcFond", capsule(track));
    addLabel(*this, "mcTxtOn", {track.left() + 7, track.top(), 38, track.height()}, style, "ON");
    addLabel(*this, "mcTxtOff", {track.right() - 45, track.top(), 38, track.height()}, style, "OFF");
    Node& knob = addPart("mcBtn");
    knob.add<Shape>(circle({0, Look::lipDepth}, knobRadius), codeCouleur.gris_10).setOpacity(0.25);
    knob.add<Shape>(circle({}, knobRadius), codeCouleur.c_blanc);
    return knob;
}

void myBtnOnOff::setState(bool on)
{
    moveKnob(on ? knobTravel : -knobTravel);
}

void myBtnOnOff::press()
{
    if (!actif)
        return;
    release_ = Touch::onNextRelease([this](Release how) { release(how); });
    follow_.restart();
    // Follows at once, so that a short tap counts before the timer's first tick.
    follow();
}

void myBtnOnOff::follow()
{
    const bool before = etat;
    moveKnob(Globals.test_min_max(pointer().x(), -knobTravel, knobTravel));
    if (etat != before)
        f_onPress(etat);
}

void myBtnOnOff::release(Release release)
{
    follow_.stop();
    // Moves the knob from where it was let go to the end of its half, say from 8 to 22.5. A
    // cancelled touch keeps that state too, but gets no final report.
    setState(etat);
    if (!release.cancelled)
        f_onPress(etat);
}

void myBtnOnOff::moveKnob(double x)
{
    mcBtn.setX(x);
    etat = x >= 0;
    codeCouleur.setColorBtnOnOff(*this, etat ? State::ON : State::OFF);
}

} // namespace lumo
