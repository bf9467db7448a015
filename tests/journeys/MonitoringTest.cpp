/*
 * Watches cameras, meters and instruments through the requests they cause at the box. The camera
 * fixture opens the grid and waits one picture interval; from there the tests steer a camera, make
 * some fail, or leave the page. Requests are counted over set spans of time, so clearRecord comes
 * right before the span that matters.
 */
#include "box/services/CameraService.h"
#include "box/services/GraphService.h"
#include "controls/joysticks/myJoystickH1.h"
#include "controls/joysticks/myJoystickMove.h"
#include "monitoring/cameras/myCameraBig.h"
#include "monitoring/cameras/myCameraSmall.h"
#include "support/AppDriver.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using box::CameraService;
using testing::ElementsAre;
using testing::IsEmpty;

class Cameras : public testing::Test {
protected:
    Cameras()
    {
        app.open("Villa", "camera");
        app.advance(CameraService::fixedPaceMs);
    }

    // Names the cameras that show the sign for a missing signal, in the order of their views.
    QStringList withoutSignal()
    {
        QStringList names;
        for (const CameraView* view : app.all<CameraView>()) {
            if (view->part("mcNoSignal")->visible())
                names << view->nom;
        }
        return names;
    }

    void push(const Node& joystick, QPointF way)
    {
        app.press(joystick.toScreen({}));
        app.moveTo(joystick.toScreen(way));
        // Holding for two send intervals leaves time for at least one steering command before the
        // release.
        app.advance(2 * Globals.dt_Send_Cam);
        app.release();
    }

    AppDriver app;
    const CameraService& cameras = app.box.service<CameraService>();
};

TEST_F(Cameras, FromTheGridToTheFullViewToAMoveAndBack)
{
    const box::Point& outside = app.box.project().function("Villa", "Outdoor temperature")["value"];
    app.tapTile("Garden");
    EXPECT_THAT(app.all<myCameraSmall>(), IsEmpty());
    // The value changes while the full view is open, so 21.5 can only appear if this view watches
    // the address.
    app.box.set(outside, 21.5);
    app.box.clearRecord();
    app.advance(CameraService::steeredPaceMs);
    EXPECT_TRUE(app.shows("21.5"));

    const box::Gaze before = cameras.gaze();
    const QImage picture = app.first<Picture>().image();
    push(app.first<myJoystickMove>(), {40, 0});
    push(app.first<myJoystickH1>(), {80, 0});
    EXPECT_GT(cameras.gaze().centre.x(), before.centre.x());
    EXPECT_LT(cameras.gaze().width, before.width);
    EXPECT_NE(app.first<Picture>().image(), picture);
    // While one camera fills the view, the grid's cameras must fetch nothing.
    EXPECT_THAT(app.box.requests(CameraService::fixedPath), IsEmpty());

    app.tap("House");
    EXPECT_EQ(cameras.gaze().centre, before.centre);
    EXPECT_EQ(app.stalePixels(), 0);

    app.tap(app.first<Picture>());
    EXPECT_EQ(app.all<myCameraSmall>().size(), 6u);
    // Closing the full view must also give up its watch.
    EXPECT_THAT(app.box.watched(), testing::Not(testing::Contains(outside.address)));
}

TEST_F(Cameras, OneThatFailsHoldsUpNoOtherAndComesBack)
{
    EXPECT_THAT(withoutSignal(), ElementsAre("Boathouse"));
    // Two ways to fail at once: a login that no longer fits, and a request that is never answered.
    // Boathouse has no signal from the start.
    app.box.http().protect(CameraService::picturePath, {box::Login::Digest, CameraService::user, "changed"});
    app.box.http().setFault("/camera/pool.jpg", {box::HttpFault::Silence});
    app.box.clearRecord();
    app.advance(11'000);
    EXPECT_THAT(withoutSignal(), ElementsAre("Garden", "Pool", "Boathouse"));
    // The healthy camera must keep its full rate, one request per interval, however long the
    // others wait.
    EXPECT_EQ(app.box.requests("/camera/lake.jpg").size(), 11'000u / CameraService::fixedPaceMs);

    app.box.http().protect(CameraService::picturePath,
                           {box::Login::Digest, CameraService::user, CameraService::password});
    app.box.http().clearFaults();
    // A failed camera waits for retryMs before it tries again, and one more interval lets the
    // picture arrive.
    app.advance(myCameraLoader::retryMs + CameraService::fixedPaceMs);
    EXPECT_THAT(withoutSignal(), ElementsAre("Boathouse"));
}

TEST_F(Cameras, LeavingThePageEndsEveryFetch)
{
    // The failure leaves one camera waiting for its retry when the page closes. Three retry
    // periods without a request show that this timer has ended too.
    app.box.http().setFault("/camera/pool.jpg", {box::HttpFault::Status});
    app.advance(CameraService::fixedPaceMs);
    app.openCategory("light");
    EXPECT_EQ(app.box.heldRequests(), 0);
    app.box.clearRecord();
    app.advance(3 * myCameraLoader::retryMs);
    EXPECT_THAT(app.box.requests(), IsEmpty());
}

TEST(Monitoring, ATapOnAMeterOrAnInstrumentOpensItsGraph)
{
    AppDriver app;
    for (const auto& [type, name] : {std::pair{"energy", "Water"}, {"weather", "Wind"}}) {
        app.open("Villa", type);
        // Opening the page may cause requests of its own, so the count starts just before the tap.
        app.box.clearRecord();
        app.tapTile(name);
        EXPECT_EQ(Globals.Name_Fonction, name);
        EXPECT_THAT(app.box.requests(box::GraphService::path), testing::SizeIs(1)) << name;
    }
}

TEST(Monitoring, OnAPhoneTilesLeadNowhereAndEitherCameraOfARowFillsTheWidth)
{
    AppDriver app({.profile = DisplayProfile::Phone});
    app.open("Villa", "weather");
    const QImage before = app.picture();
    app.tapTile("Wind");
    EXPECT_EQ(app.picture(), before);

    app.openCategory("camera");
    for (const char* name : {"Garden", "Entrance"}) {
        app.tapTile(name);
        const myCameraBig& view = app.first<myCameraBig>();
        EXPECT_EQ(view.nom, name);
        // The two cameras stand side by side in the grid, so both edges are checked for each:
        // neither may open shifted by its place in the row.
        EXPECT_NEAR(view.toScreen(view.mcZn2.bounds().topLeft()).x(), 0, 0.01);
        EXPECT_NEAR(view.toScreen(view.mcZn2.bounds().topRight()).x(), Globals.stage_width, 0.01);
        app.tap(*view.part("mcFondBtnClose"));
    }
}

} // namespace
} // namespace lumo
