/*
 * Draws a blind's position, slat angle and blocked sign, and pulses them while the blind moves.
 * The constructor builds the parts once, and setUp decides from the parameters which of them show.
 * An event then goes through mergeStatus, which has objStatus filled, and drawStatus turns that
 * into visible segments, a rotation and a running or resting pulse. The pulse works on top of the
 * opacity that setColor has left on the window.
 */
#include "pages/tiles/myFunctionBlind.h"

#include "connections/myConnections.h"

namespace lumo {
namespace {

constexpr int segmentCount = 7;
constexpr double segmentPitch = 7;
constexpr double segmentHeight = 5;
constexpr double windowFrame = 3;
// The height leaves out the gap after the last segment and adds the frame twice: 7 * 7 - 2 + 6 =
// 53.
constexpr QRectF window(15, 16, 38, segmentCount* segmentPitch - (segmentPitch - segmentHeight) + 2 * windowFrame);

constexpr QPointF dialCentre(182, 42.5);
constexpr double dialRadius = 14;
/// How far an open slat is turned from a closed one, in degrees.
constexpr double slatTravel = 70;

/// Whether a segment shows, counted in the order of filling. The first and the last tell "not quite open" and "not
/// quite closed" more finely than a seventh would.
bool segmentShown(int index, double position)
{
    // An unknown position shows just the two outer segments. At 5 percent rounding gives 0
    // segments, yet the first shows; at 95 it gives 7, yet the last stays hidden until 96. In
    // between, 50 percent is 3.5, rounded up to 4 segments.
    const bool first = index == 0;
    const bool last = index == segmentCount - 1;
    if (!isNumber(position))
        return first || last;
    if (first && position > 4)
        return true;
    if (last && position < 96)
        return false;
    return index < roundHalfUp(position / 100 * segmentCount);
}

// The children of this node must stay these segments alone, from top to bottom, because
// drawPosition takes a child's place in the list for its index.
void drawSegments(Node& blind)
{
    const QRectF pane = window.adjusted(windowFrame, windowFrame, -windowFrame, -windowFrame);
    for (int i = 0; i < segmentCount; ++i) {
        blind.addPart<Shape>(
            "st" + std::to_string(i + 1),
            roundedRect({pane.left(), pane.top() + i * segmentPitch, pane.width(), segmentHeight}, 1.6));
    }
}

/// A closed slat from the side: upright, and bowed as a real one is.
QPainterPath slatProfile()
{
    QPainterPath profile({-1.2, -9});
    profile.quadTo({3.6, 0}, {-1.2, 9});
    return profile;
}

void drawBlockedSign(Node& sign)
{
    const QPainterPath disc = circle({}, 13);
    sign.addPart<Shape>("mcFond", disc);
    sign.addPart<Shape>("mcExt", disc, Stroke{Look::buttonOutline});
    sign.addPart<mySymbol>("mcSymbol", Pictogram::Blocked, 18);
    codeCouleur.setColorStIcon(sign, State::select);
}

} // namespace

// Members are initialised in the order of their declaration, so mcStatus2 has to stay declared
// before slat_, which is added to it.
myFunctionBlind::myFunctionBlind()
    : mcOmbre2(addDivider()), mcSymbol(addPart<mySymbol>("mcSymbol", Pictogram::UpDown, 48)),
      mcStatusFond(addPart<Shape>("mcStatusFond", roundedRect(window, 4))), mcStatus(addPart("mcStatus")),
      mcStatus2(addPart("mcStatus2")), slat_(mcStatus2.addPart<Shape>("st1", slatProfile(), Stroke{3})),
      mcStatus3(addPart("mcStatus3"))
{
    mcZn2.setRect({0, 0, keyWidth, standardSize.height() / 2});
    mcSymbol.setPosition(keyCentre());
    drawSegments(mcStatus);
    mcStatus2.addPart<Shape>("mcExt", circle({}, dialRadius), Stroke{1.5});
    mcStatus2.setPosition(dialCentre);
    drawBlockedSign(mcStatus3);
    mcStatus3.setPosition(window.center());
    // The sign says why the tile is dimmed, so it does not fade with it.
    mcStatus3.setOpacity(1 / blockedOpacity);
}

void myFunctionBlind::setUp()
{
    mcSymbol.setVisible(param_int.text("viewManualCmd") == "1" && canWrite());
    // showsKey reads the visibility of mcSymbol, so the symbol has to be settled first.
    mcOmbre2.setVisible(showsKey());
    centreName(window.right() + 11, hasSlats() ? dialCentre.x() - dialRadius - 3 : keyZone().left() - 6);
}

void myFunctionBlind::setColor(State state)
{
    // The base class paints first, since the opacity it leaves is what showPulse multiplies.
    myFunction::setColor(state);
    pulseBase_ = mcStatusFond.opacity();
}

void myFunctionBlind::deleteListener()
{
    myFunction::deleteListener();
    // Otherwise only drawStatus switches the pulse here, so it could go on running once the
    // listener is gone.
    pulse_.setRunning(false);
}

void myFunctionBlind::mergeStatus(const ValueEvent& event)
{
    myConnections.setStatusBlind(event, param_int, *this);
}

void myFunctionBlind::drawStatus()
{
    drawPosition();
    if (hasSlats())
        drawSlat();
    mcStatus3.setVisible(objStatus.inactif);
    pulse_.setRunning(objStatus.BlindMove);
}

void myFunctionBlind::drawPosition()
{
    const bool fromBelow = param.text("invCmd") == "1";
    for (int i = 0; const auto& segment : mcStatus.children()) {
        // With "invCmd" the index is mirrored: child 6 at the bottom counts as 0 and fills first.
        segment->setVisible(segmentShown(fromBelow ? segmentCount - 1 - i : i, objStatus.Position));
        ++i;
    }
}

void myFunctionBlind::drawSlat()
{
    slat_.setVisible(isNumber(objStatus.Slat));
    // A slat value of 100 leaves the profile upright, 50 turns it by -35 degrees and 0 by the full
    // -70.
    mcStatus2.setRotation(-(100 - objStatus.Slat) / 100 * slatTravel);
}

void myFunctionBlind::showPulse(double opacity)
{
    mcStatus.setOpacity(opacity);
    mcStatus2.setOpacity(opacity);
    // Multiplying the stored base, not the current opacity, keeps successive pulse steps from
    // adding up.
    mcStatusFond.setOpacity(pulseBase_ * opacity);
}

} // namespace lumo
