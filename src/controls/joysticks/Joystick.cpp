/*
 * Draws the knob and its track and sends the deflection on timer ticks from press to release. A
 * press starts the timer and the two touch subscriptions, and release() ends all three, centres
 * the knob and sends a zero deflection. Subclasses turn the finger's place into a deflection, and
 * that into speeds or a direction. An Axis camera is sent a deflection only when it changes, any
 * other gets its request again at each tick beyond the dead zone.
 */
#include "controls/joysticks/Joystick.h"

#include "connections/myConnections.h"
#include "controls/buttons/myBtnBasic.h"
#include "platform/Numbers.h"
#include "platform/Touch.h"
#include "shell/services/Globals.h"
#include "shell/services/mySymbol.h"

namespace lumo {
namespace {

constexpr double knobRadius = 30;
constexpr double markSize = 28;
/// Up to this deflection a camera that only knows directions is left alone.
constexpr double deadZone = 0.2;
/// For a joystick without a `v_max`: the most that an Axis camera takes.
constexpr double fullSpeed = 100;

void drawBackground(Node& joystick, double verticalTravel)
{
    const QRectF rect = centredRect(2 * (Joystick::travel + knobRadius), 2 * (verticalTravel + knobRadius));
    joystick.addPart<Zone>("mcZn", rect);
    joystick.addPart<Shape>("mcFond", roundedRect(rect, knobRadius));
    joystick.addPart<Shape>("mcExt", roundedRect(rect, knobRadius), Stroke{Look::hairline}, codeCouleur.gris_5);
    if (verticalTravel > 0)
        joystick.add<Shape>(circle({}, knobRadius + 22), Stroke{Look::buttonOutline}, codeCouleur.gris_3);
}

template <class Marks>
Node& draw(Node& joystick, double verticalTravel, const Marks& marks)
{
    drawBackground(joystick, verticalTravel);
    for (const auto& mark : marks) {
        auto& sign = joystick.add<mySymbol>(mark.pictogram, markSize);
        sign.setPosition(mark.direction * Joystick::travel);
        sign.setTint(codeCouleur.c_base);
    }
    auto& knob = joystick.addPart<myBtnBasic>("mcCurseur",
                                              ButtonShape{2 * knobRadius, 2 * knobRadius, Rounded::both, knobRadius});
    knob.face.mcLogo.add<Shape>(circle({}, knobRadius - 9), codeCouleur.c_base);
    return knob;
}

} // namespace

Joystick::Joystick(double verticalTravel, std::initializer_list<Mark> marks)
    : verticalTravel_(verticalTravel), mcCurseur(draw(*this, verticalTravel, marks)),
      sendTimer_(Globals.dt_Send_Cam, [this] { send(deflection(pressedAt_, pointer())); })
{
    onPress = [this] { press(); };
}

void Joystick::setParam(const ControlParams& params, const QString&)
{
    param = params;
}

void Joystick::deleteListener()
{
    // No new press can begin from here on. A running timer means that the knob is held, so
    // release() is called to end the steering.
    onPress = {};
    if (sendTimer_.running())
        release();
}

QString Joystick::speed(double deflection) const
{
    // Half a step rounds up: 0.5 with a `v_max` of 25 is 12.5 and gives 13.
    return numberText(roundHalfUp(deflection * numberOr(param.number("v_max"), fullSpeed)));
}

void Joystick::press()
{
    pressedAt_ = pointer();
    follow();
    sendTimer_.restart();
    moved_ = Touch::onMove([this] { follow(); });
    released_ = Touch::onNextRelease([this](Release) { release(); });
}

void Joystick::follow()
{
    const QPointF finger = pointer();
    // The limits apply to the drawn knob alone; the timer passes the finger's own place to
    // deflection().
    mcCurseur.setPosition(Globals.test_min_max(finger.x(), -travel, travel),
                          Globals.test_min_max(finger.y(), -verticalTravel_, verticalTravel_));
}

void Joystick::release()
{
    moved_.reset();
    released_.reset();
    // Stopped before the zero goes out, so that no later tick sends a deflection after it.
    sendTimer_.stop();
    mcCurseur.setPosition(0, 0);
    send({});
}

void Joystick::send(QPointF deflection)
{
    const QString int_ID = param.text("int_ID");
    if (param.text("Manufacture") == "axis") {
        // The first deflection always goes out, as lastSent_ is still empty; after that an
        // unchanged one is skipped.
        if (std::exchange(lastSent_, deflection) != deflection)
            myConnections.sendValue(int_ID, param, speeds(deflection));
        return;
    }
    // A request that is not renewed must not linger in the parameters, which outlive the panel.
    param.set("URL", "");
    // The larger axis decides: (0.1, 0.3) is sent, 0.2 exactly is not.
    if (std::max(std::abs(deflection.x()), std::abs(deflection.y())) > deadZone) {
        param.set("URL", param.text(directionKey(deflection)));
        myConnections.sendValue(int_ID, param, "");
    }
}

} // namespace lumo
