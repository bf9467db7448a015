#include "platform/Shape.h"
#include "support/Driver.h"

#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Input : testing::Test, Driver {
    Node& root = screen().root();
    std::vector<std::string> log;
    Subscription releases =
        Touch::onRelease([this](Release release) { log.emplace_back(release.cancelled ? "cancel" : "release"); });

    Zone& addZone(Node& parent, const std::string& name, const QRectF& rect = {0, 0, 100, 100})
    {
        auto& zone = parent.addPart<Zone>(name, rect);
        zone.onPress = [this, name] { log.push_back(name); };
        return zone;
    }

    std::vector<std::string> pressed(QPointF point)
    {
        release();
        log.clear();
        press(point);
        return log;
    }
};

TEST_F(Input, APressGoesToTheTopmostThingThenUpThenToAnyone)
{
    addZone(root, "below", {0, 0, 400, 400});
    Zone& card = addZone(root, "card", {0, 0, 200, 200});
    Zone& key = addZone(card, "key");
    const Subscription any = Touch::onPress([this] { log.emplace_back("any"); });

    EXPECT_THAT(pressed({50, 50}), ElementsAre("key", "card", "any"));
    key.setVisible(false);
    EXPECT_THAT(pressed({50, 50}), ElementsAre("card", "any"));
    card.setMask(QRectF(100, 100, 50, 50));
    EXPECT_THAT(pressed({50, 50}), ElementsAre("below", "any"));
    card.setTouchable(false);
    EXPECT_THAT(pressed({120, 120}), ElementsAre("below", "any"));
    EXPECT_THAT(pressed({600, 600}), ElementsAre("any"));
}

TEST_F(Input, AnElementMayRemoveItselfInItsOwnHandler)
{
    Zone& page = addZone(root, "page");
    Zone& camera = page.add<Zone>(QRectF(0, 0, 50, 50));
    const NodeRef<> watched(&camera);
    camera.onPress = [&, text = std::string(100, 'x')] {
        page.removeChildren();
        camera.onPress = {};
        camera.setX(double(text.size()));
        EXPECT_TRUE(watched);
    };

    EXPECT_THAT(pressed({10, 10}), ElementsAre("page"));
    EXPECT_FALSE(watched);
}

TEST_F(Input, EveryGestureEndsOnce)
{
    screen().onDeactivate = [this] { log.emplace_back("background"); };
    screen().onActivate = [this] { log.emplace_back("foreground"); };

    press({10, 10});
    cancelTouch();
    press({10, 10});
    setInBackground(true);
    release();
    setInBackground(false);
    press({10, 10});
    QEvent focusLost(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&screen().widget(), &focusLost);
    release();

    EXPECT_THAT(log, ElementsAre("cancel", "cancel", "background", "foreground", "cancel"));
}

TEST_F(Input, OnlyTheFirstFingerCounts)
{
    addZone(root, "first");
    addZone(root, "second", {200, 0, 100, 100});
    settle();
    const std::unique_ptr<QPointingDevice> glass(QTest::createTouchDevice());
    const auto touch = [&] { return QTest::touchEvent(screen().widget().windowHandle(), glass.get()); };

    touch().press(1, {50, 50});
    touch().stationary(1).press(2, {250, 50});
    touch().move(1, {60, 70}).move(2, {260, 50});
    EXPECT_EQ(Touch::position(), QPointF(60, 70));
    touch().release(1, {60, 70}).stationary(2);
    touch().release(2, {260, 50});

    EXPECT_THAT(log, ElementsAre("first", "release"));
}

TEST_F(Input, AResizedWindowScalesPictureAndTouchAlike)
{
    addZone(root, "corner", {924, 668, 100, 100}).setOpacity(1);
    root.part("corner")->setTint(0xFF0000);
    settle();
    screen().widget().resize(712, 384);
    settle();

    EXPECT_EQ(screen().size(), QSizeF(1024, 768));
    EXPECT_EQ(picture().pixelColor(100 + 500, 370), Qt::red);
    EXPECT_THAT(pressed({1000, 740}), ElementsAre("corner"));
    EXPECT_THAT(pressed({900, 740}), IsEmpty());
}

TEST_F(Input, ARefusedTurnLeavesThePictureAsItLiesOnTheGlass)
{
    screen().allowsOrientation = [](Orientation orientation) { return orientation != Orientation::upright; };
    screen().deviceTurned(Orientation::rotatedLeft);
    EXPECT_TRUE(screen().view().isIdentity());

    screen().deviceTurned(Orientation::upright);
    EXPECT_EQ(screen().orientation(), Orientation::rotatedLeft);
    EXPECT_TRUE(screen().view().isRotating());
}

TEST_F(Input, ATextIsEditedAtItsCaret)
{
    auto& field = root.add<TextInput>(QRectF(0, 0, 200, 40));
    field.onEnter = [this] { log.emplace_back("enter"); };
    field.setText("Küche");
    type("lost");

    tap(QPointF(190, 20));
    type("n😀");
    key(Qt::Key_Backspace);
    key(Qt::Key_Home);
    key(Qt::Key_Delete);
    type("Fl");
    EXPECT_EQ(field.text(), "Flüchen");

    tap(QPointF(1, 20));
    QInputMethodEvent composing("^", {});
    QCoreApplication::sendEvent(&screen().widget(), &composing);
    EXPECT_EQ(field.text(), "Flüchen");
    QInputMethodEvent composed;
    composed.setCommitString("ê");
    QCoreApplication::sendEvent(&screen().widget(), &composed);
    EXPECT_EQ(field.text(), "êFlüchen");

    field.setMasked(true);
    field.setMaxLength(3);
    key(Qt::Key_A, Qt::ControlModifier);
    type("secret");
    key(Qt::Key_Return);
    EXPECT_EQ(log.back(), "enter");
    EXPECT_THAT(texts(), ElementsAre("•••"));

    tap(QPointF(500, 500));
    key(Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "sec");
}

} // namespace
} // namespace lumo
