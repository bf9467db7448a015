/*
 * Checks how a camera's picture address is put together and how the small and big views fetch,
 * scale and replace pictures. The fixture's box answers the door camera with a plain red picture
 * after a fixed delay, so a red pixel means that a picture is on show, and the number of requests
 * follows from the time that has passed. Tests change the size, inject faults or alter the
 * camera's parameters, then advance the virtual clock and look at the screen and at the requests
 * recorded.
 */
#include "box/demo/Cameras.h"
#include "box/demo/Panels.h"
#include "box/services/CameraService.h"
#include "monitoring/cameras/myCameraBig.h"
#include "monitoring/cameras/myCameraSmall.h"
#include "pages/PageDriver.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using box::CameraService;
using box::HttpFault;

// With axis the address is built from IP, and URL_jpg is ignored even when IP is missing; with std
// URL_jpg is taken as it stands, and the word null counts as none. A compression key is appended
// even when empty, and a missing password leaves the colon in place. Another maker gives an empty
// address.
TEST(CameraAddress, FollowsTheMaker)
{
    struct Case {
        const char* maker;
        ControlParams keys;
        const char* address;
    };
    const Case cases[] = {
        {"axis", {{"IP", "cam"}, {"URL_jpg", "http://other"}}, "http://cam/jpg/image.jpg"},
        {"axis", {{"IP", "cam"}, {"port", "8080"}, {"compression", ""}}, "http://cam:8080/jpg/image.jpg?compression="},
        {"axis", {{"IP", "cam"}, {"conTyp", "user_pwd"}, {"username", "me"}}, "http://me:@cam/jpg/image.jpg"},
        {"axis", {{"URL_jpg", "http://other"}}, ""},
        {"std", {{"IP", "cam"}, {"URL_jpg", "http://other/a.jpg"}}, "http://other/a.jpg"},
        {"std", {{"URL_jpg", "null"}}, ""},
        {"", {{"IP", "cam"}, {"URL_jpg", "http://other"}}, ""},
    };
    for (const Case& each : cases) {
        PageRecord camera;
        camera.param.set("camManufacture", each.maker);
        camera.param_int = each.keys;
        EXPECT_EQ(pictureAddress(camera), each.address);
        // Working out the address must not leave a function key behind in the parameters.
        EXPECT_FALSE(camera.param_int.has("function"));
    }
}

class Camera : public testing::Test, public PageDriver {
protected:
    static constexpr auto path = "/camera/door.jpg";
    static constexpr int pace = 400;
    static constexpr Rgb red = 0xCC2211;

    Camera()
    {
        project.onStart.emplace_back([this](box::Box&) {
            // The handler reads size when a request comes in, so a test changes the following
            // pictures by assigning it. A picture already on its way keeps the old size.
            box.http().route(path, [this](const box::Request&) {
                QImage picture(size, QImage::Format_RGB32);
                picture.fill(QColor(red));
                return box::Reply{.body = encodePng(picture), .delayMs = pace};
            });
        });
    }

    bool noSignal() { return first<CameraView>().part("mcNoSignal")->visible(); }
    // Counts from the last clearRecord, or from the start if there was none.
    size_t fetches() { return box.requests(path).size(); }

    box::Function& door = addCamera(group("camera"), "Door", CameraService::address("door"));
    QSize size{640, 480};
};

TEST_F(Camera, TheFirstPictureIsFittedAndLaterOnesKeepItsScale)
{
    open("camera");
    tap("Door");
    const QRectF area = first<myCameraBig>().part("mcFond")->bounds();
    // The smaller ratio decides. In an area of 704 by 528, a 1408 by 792 picture is limited by its
    // width, scale 0.5, and a 480 by 640 one by its height, scale 528 / 640 = 0.825, which gives
    // 396 by 528.
    for (const auto& [own, shown] : {std::pair{QSize(1408, 792), QSizeF(704, 396)}, {{480, 640}, {396, 528}}}) {
        size = own;
        // Closes the view and opens it again, because the scale is chosen by the first picture
        // after opening.
        tap(first<myCameraBig>().toScreen(area.center()));
        tap("Door");
        advance(pace);
        const QRectF fitted = first<Picture>().bounds();
        EXPECT_EQ(fitted.size(), shown);
        EXPECT_EQ(fitted.center(), area.center());
        EXPECT_EQ(first<Picture>().image().size(), shown.toSize()) << "decoded to the size on the screen";
    }

    // Two delays are needed: the request already waiting was answered at the old size. The next
    // picture is 1920 by 2560 and keeps the scale 0.825, so it grows to four times the fitted size
    // and overflows the area, which has to clip it.
    size *= 4;
    advance(2 * pace);
    EXPECT_EQ(first<Picture>().bounds().size(), QSizeF(4 * 396, 4 * 528));
    EXPECT_EQ(pixel(first<myCameraBig>().toScreen(area.bottomRight() - QPointF(10, 10))), red);
    EXPECT_NE(pixel(first<myCameraBig>().toScreen(area.bottomRight() + QPointF(4, -20))), red);
    EXPECT_EQ(stalePixels(), 0);
}

TEST_F(Camera, PicturesFollowEachOtherOneAtATimeAndWithoutAGap)
{
    open("camera");
    advance(pace);
    box.clearRecord();
    for (int step = 0; step < 20; ++step) {
        advance(pace / 4);
        // The next request leaves as soon as the last is answered, so one is waiting at each step.
        // Twenty steps of 100 ms cover five delays of 400 ms, hence five fetches.
        EXPECT_EQ(box.heldRequests(), 1);
        EXPECT_EQ(pixel(centreOf(first<myCameraSmall>())), red);
    }
    EXPECT_EQ(fetches(), 5u);
}

TEST_F(Camera, EveryKindOfFailureShowsTheMarkAndIsTriedAgainAfterFiveSeconds)
{
    open("camera");
    for (const HttpFault fault : {HttpFault{HttpFault::Status, 401},
                                  {HttpFault::Garbage},
                                  {HttpFault::Cut},
                                  {HttpFault::Status, 503},
                                  {HttpFault::Silence},
                                  {HttpFault::Stall}}) {
        SCOPED_TRACE(fault.kind);
        box.http().setFault(path, fault);
        // Silence and Stall show up only once the loader's own time limit has run out, so the wait
        // reaches beyond it; the extra delays cover the request that was under way when the fault
        // was set.
        advanceUntil([&] { return noSignal(); }, ImageLoader::silenceLimitMs + 3 * pace);
        EXPECT_NE(pixel(first<myCameraSmall>().toScreen({40, 40})), red) << "the old picture passes for a live one";

        box.http().clearFaults();
        box.clearRecord();
        advance(myCameraLoader::retryMs - 20);
        EXPECT_EQ(fetches(), 0u);
        advance(20 + pace);
        EXPECT_FALSE(noSignal());
        // The first is the retry at five seconds, the second follows at once when its picture
        // arrives.
        EXPECT_EQ(fetches(), 2u);
        EXPECT_EQ(pixel(centreOf(first<myCameraSmall>())), red);
    }
}

TEST_F(Camera, WithoutAnAddressNothingIsFetched)
{
    door.params["camManufacture"] = "unknown";
    open("camera");
    // Long enough for a first fetch and a retry, had there been an address to ask.
    advance(2 * myCameraLoader::retryMs);
    EXPECT_TRUE(noSignal());
    EXPECT_THAT(box.requests(), testing::IsEmpty());
}

TEST_F(Camera, ThePanelShowsAllItsPagesButOnlyWhenItIsAskedFor)
{
    box::Function& gate = addCamera(group("camera"), "Gate", "");
    gate.params["viewCmd"] = 1;
    // Kept before the second page is added: the view has to report the first page as the current
    // one although it shows both.
    const QString firstPage = gate.panel().ID();
    addLabel(gate.panels.back(), 100, 40, "One");
    addLabel(gate.panel(), 100, 80, "Two");
    gate.panels.back().group("codeGroup").control("Code_1", 100, 300);
    addLabel(door.panel(), 100, 40, "Unasked");
    open("camera");

    tap("Gate");
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("Gate", "One", "Two"));
    // A label at 100, 40 on its page must appear at the same place within mcCmd.
    EXPECT_EQ(centreOf(text("One")), find("mcCmd").toScreen({100, 40}));
    EXPECT_EQ(Globals.ID_Cmd, firstPage);
    tap(find("mcCmd"));
    EXPECT_TRUE(shows("One")) << "a press on the panel closes the view";

    tap(find("mcFondBtnClose"));
    // The door has a panel too, but no viewCmd, so its label stays hidden and the picture sits in
    // the middle of the screen.
    tap("Door");
    EXPECT_THAT(texts(), testing::ElementsAre("Door"));
    EXPECT_EQ(centreOf(find("mcFond", &first<myCameraBig>())).x(), screen().size().width() / 2);
}

} // namespace
} // namespace lumo
