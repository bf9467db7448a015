/*
 * Moves joysticks that steer a camera through web requests and checks which requests go out and
 * when. A camera set up by axis() gets speeds: one request for a new speed, at a tick every 500
 * ms, and a zero at the end. One set up by directions() gets the address of a direction again at
 * each tick and no stop. Touches are given by at() in shares of the travel, so the cases do not
 * depend on its length.
 */
#include "controls/joysticks/Joystick.h"

#include "WithPanel.h"
#include "box/services/UrlDevices.h"

namespace lumo {
namespace {

using box::Params;
using testing::ElementsAre;
using testing::IsEmpty;

const QString zoom = "/axis-cgi/com/ptz.cgi?continuouszoommove=";
const QString move = "/axis-cgi/com/ptz.cgi?continuouspantiltmove=";

// fullSpeed is the speed at a deflection of 1. The last test passes null and gets 100.
Params axis(const char* function, const box::Value& fullSpeed)
{
    return {{"int_ID", box::urlInterface}, {"Manufacture", "axis"}, {"IP", box::Box::host},
            {"port", box::httpPortMark},   {"function", function},  {"v_max", fullSpeed}};
}

Params directions()
{
    Params keys = {{"int_ID", box::urlInterface}};
    // The address holds the same name as its key, so a request tells which direction was chosen.
    for (const QString name : {"zoom_Up", "zoom_Down", "move_Right", "move_Left", "move_Up", "move_Down"})
        keys["URL_" + name] = box::UrlDevices::address(name);
    return keys;
}

class Joysticks : public WithPanel {
protected:
    /// In shares of the travel, to the right and upwards.
    static QPointF at(double x, double y = 0) { return middle + QPointF(x, -y) * Joystick::travel; }
    QPointF knob() { return driver.find("mcCurseur").toScreen({}); }
};

TEST_F(Joysticks, TheZoomSendsEachNewSpeedAtATickAndStopsAtTheRelease)
{
    build("moveGroup", "H_1", axis("zoom", 100));
    driver.tap(at(0.75));
    // A tap ends before the first tick, so its speed is not sent; the stop goes out all the same.
    EXPECT_THAT(newRequests(1000), ElementsAre(zoom + "0"));

    driver.press(at(0.75));
    EXPECT_THAT(newRequests(499), IsEmpty());
    // Several ticks fall into the 2000 ms since the press, but 75 is sent once because it does not
    // change.
    EXPECT_THAT(newRequests(1501), ElementsAre(zoom + "75"));

    driver.moveTo(at(-3, 2));
    // The knob stops at the end of its travel, and H_1 ignores the vertical share.
    EXPECT_EQ(knob(), at(-1));
    EXPECT_THAT(newRequests(500), ElementsAre(zoom + "-100"));

    driver.cancelTouch();
    EXPECT_THAT(newRequests(2000), ElementsAre(zoom + "0"));
    EXPECT_EQ(knob(), middle);
}

TEST_F(Joysticks, PanAndTiltAreMeasuredFromThePress)
{
    // In the first row 0.5 * 50 gives 25 and -0.25 * 50 gives -12.5, cut to -12. In the last the
    // finger lands off centre, at 1 and -1.25, and moves by -0.5 and 1, which gives -25 and 50.
    const struct {
        QPointF from, to;
        const char* speeds;
    } cases[] = {
        {at(0, 0), at(0.5, -0.25), "25,-12"},
        {at(-0.5, 0), at(1, 0), "50,0"},
        {at(0, 0), at(2, 1), "100,50"},
        {at(1, -1.25), at(0.5, -0.25), "-25,50"},
    };
    build("moveGroup", "Move", axis("move", 50));
    for (const auto& each : cases) {
        driver.press(each.from);
        driver.moveTo(each.to);
        EXPECT_THAT(newRequests(1000), ElementsAre(move + each.speeds));
        driver.release();
        EXPECT_THAT(newRequests(), ElementsAre(move + "0,0"));
    }
}

TEST_F(Joysticks, AnyOtherCameraIsAskedForADirectionAtEveryTickBeyondTheDeadZone)
{
    // A deflection of 0.2 asks for nothing, 0.25 already does. For Move the larger share picks the
    // axis, and where both are equal, as in 0.5 and 0.5, the horizontal one wins.
    const struct {
        const char* type;
        QPointF to;
        QString asked;
    } cases[] = {
        {"H_1", at(0.2), ""},
        {"H_1", at(-0.25), "zoom_Down"},
        {"H_1", at(0.25, 1), "zoom_Up"},
        {"Move", at(0.2, -0.2), ""},
        {"Move", at(0.5, 0.5), "move_Right"},
        {"Move", at(0.1, 0.3), "move_Up"},
        {"Move", at(0.1, -0.3), "move_Down"},
        {"Move", at(-0.3, 0.3), "move_Left"},
    };
    for (const auto& each : cases) {
        build("moveGroup", each.type, directions());
        driver.press(middle);
        driver.moveTo(each.to);
        driver.advance(1000);
        driver.release();
        // The ticks at 500 and 1000 ms give the same request twice, and the second that follows
        // the release adds none.
        EXPECT_EQ(newRequests(1000), QStringList(each.asked.isEmpty() ? 0 : 2, "/device/" + each.asked));
    }
}

TEST_F(Joysticks, OneThatIsRemovedWhileHeldStopsTheCameraAndOneAtRestSendsNothing)
{
    build("moveGroup", "H_1", axis("zoom", nullptr));
    build("moveGroup", "H_1", axis("zoom", nullptr) + Params{{"scale", 0.5}});
    driver.press(at(0.25));
    // At scale 0.5 the travel on the screen is halved, so 0.25 is half a deflection and gives 50
    // of 100.
    EXPECT_THAT(newRequests(500), ElementsAre(zoom + "50"));
    removeGroups(page);
    // The held joystick sends one stop as it is removed, and the release afterwards must not send
    // another.
    EXPECT_THAT(newRequests(1000), ElementsAre(zoom + "0"));
    driver.release();
    EXPECT_THAT(newRequests(), IsEmpty());
}

} // namespace
} // namespace lumo
