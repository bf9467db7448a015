/*
 * Tests how a press on a list becomes a tap or a movement, and how a fade changes direction
 * halfway. Finger, wheel and clock are simulated, while callbacks collect the taps and the opacity
 * steps for comparison.
 */
#include "platform/Shape.h"
#include "shell/services/Fade.h"
#include "shell/services/ScrollOrTap.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::ElementsAre;

/// A list in a container that is shown at twice its size.
struct List : testing::Test, Driver {
    Node& container = screen().root().add();
    Zone& content = container.add<Zone>(QRectF(0, 0, 200, 1000));
    ScrollOrTap gesture{content};
    std::vector<QPointF> taps;

    List()
    {
        container.setScale(2);
        gesture.listenOn(content);
        gesture.onTap = [this](QPointF point) { taps.push_back(point); };
        gesture.setRange(ScrollOrTap::Range{-500, 0});
    }
};

// With an empty range there is nothing to scroll, so the tap comes at the press, before the
// release. Screen point (100, 200) is (50, 100) in the list.
TEST_F(List, WhereItFitsThePressIsTheTap)
{
    gesture.setRange({});
    press({100, 200});
    EXPECT_THAT(taps, ElementsAre(QPointF(50, 100)));
    moveTo({100, 0});
    advance(100);
    release();
    EXPECT_EQ(content.y(), 0);
    EXPECT_EQ(taps.size(), 1);
}

TEST_F(List, WhereItScrollsOnlyAShortNearPressIsATap)
{
    // A tap must last less than 500 ms and travel less than 16: 490 ms with 15 passes, 500 ms
    // without travel does not. The content follows the finger in each case, even if the touch is
    // cancelled.
    const struct {
        int heldMs;
        double travel;
        bool cancelled;
        bool tap;
    } cases[] = {{490, 15, false, true},
                 {500, 0, false, false},
                 {100, 16, false, false},
                 {0, 100, false, false},
                 {100, 0, true, false}};
    for (const auto& [heldMs, travel, cancelled, isTap] : cases) {
        SCOPED_TRACE(testing::Message() << heldMs << " ms, " << travel << " px");
        taps.clear();
        content.setY(0);
        press({100, 400});
        // Travel counts in units of the list, so the finger covers twice as much on the screen.
        moveTo({100, 400 - 2 * travel});
        advance(heldMs);
        cancelled ? cancelTouch() : release();
        EXPECT_EQ(taps, isTap ? std::vector{QPointF(50, 200)} : std::vector<QPointF>());
        EXPECT_EQ(content.y(), -travel);
    }
}

TEST_F(List, FingerAndWheelStopAtTheEnds)
{
    drag({100, 100}, {100, 700});
    EXPECT_EQ(content.y(), 0);
    wheel({100, 100}, -3);
    EXPECT_EQ(content.y(), -30);
    // A wheel step moves 10, so these hundred would lead to -1030 and are held at -500.
    wheel({100, 100}, -100);
    EXPECT_EQ(content.y(), -500);
}

TEST(Fade, TurnsRoundFromTheOpacityItHasReached)
{
    Sandbox world;
    Node panel;
    Fade fade(panel);
    std::vector<double> opacities;
    int closed = 0;
    fade.onStep = [&](bool) { opacities.push_back(panel.opacity()); };
    fade.onClosed = [&] { ++closed; };

    // Closing what is not open returns false and does not call onClosed, so the count at the end
    // is 1.
    EXPECT_FALSE(fade.close());
    // Opacity moves by 0.25 every 10 ms. Opening ends at 1 after four steps, 20 ms of closing lead
    // to 0.5, and the second opening goes on to 0.75 from there.
    fade.open();
    world.advance(100);
    fade.close();
    world.advance(20);
    fade.open();
    world.advance(10);
    fade.close();
    world.advance(100);

    EXPECT_THAT(opacities, ElementsAre(0.25, 0.5, 0.75, 1, 0.75, 0.5, 0.75, 0.5, 0.25, 0));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel.visible());
}

} // namespace
} // namespace lumo
