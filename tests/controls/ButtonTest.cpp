/*
 * Touches command buttons on a test panel and checks what they send, how they are painted and what
 * a recording keeps of them. button() builds one that writes 7 to lamp and takes further keys from
 * the test; the driver then presses, moves, releases or lets time pass. newWrites(ms) lets that
 * time pass and hands over the writes since the previous call, so the order of these calls is part
 * of each check.
 */
#include "WithPanel.h"
#include "box/services/UrlDevices.h"
#include "controls/buttons/myBtnCmd.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

using box::Params;
using testing::ElementsAre;
using testing::IsEmpty;

const box::Point lamp{"1/0/1", "5.010"};
const box::Point lock{"1/0/9", "1.001"};
// A button with these keys writes twice in a tap: 07 at the press and 00 at the release.
const Params withRelease = {{"f_release", 1}, {"v_send_release", 0}};

class Button : public WithPanel {
protected:
    myBtnCmd& button(const Params& keys = {}) { return build<myBtnCmd>("btnSimple", "160x51", writes(lamp, 7) + keys); }

    // 70 left of the centre is 10 inside the edge of a shape 160 wide, so the sample hits the face
    // and not the panel.
    Rgb face() { return driver.pixel(middle + QPointF(-70, 0)); }
};

TEST_F(Button, WritesAtThePressAndIsLitUntilTheReleaseAnywhere)
{
    driver.press(button());
    EXPECT_THAT(newWrites(2000), ElementsAre("SE 1/0/1=07"));
    EXPECT_EQ(face(), codeCouleur.c_base);

    driver.moveTo({10, 10});
    driver.release();
    EXPECT_THAT(newWrites(), IsEmpty());
    EXPECT_EQ(face(), codeCouleur.gris_2);
}

TEST_F(Button, RepeatsWhileHeldAndWritesItsReleaseAlsoWhenTheTouchIsCancelled)
{
    driver.press(button(withRelease + Params{{"dt_repeat", 300}}));
    EXPECT_EQ(newWrites(299).size(), 1);
    // 299 + 701 make 1000 ms, so the repeats at 300, 600 and 900 fall into this call.
    EXPECT_EQ(newWrites(701).size(), 3);
    driver.cancelTouch();
    // One entry in a whole second shows that the cancel also stopped the repeats.
    EXPECT_THAT(newWrites(1000), ElementsAre("SE 1/0/1=00"));
}

TEST_F(Button, ARepeatPeriodThatIsNoneNeverFloodsTheBus)
{
    // Zero, a negative number, words and a number far beyond an int must mean no repeat; the one
    // write is that of the press.
    for (const char* period : {"", "0", "-5", "null", "soon", "1e300"}) {
        driver.press(button({{"dt_repeat", period}}));
        EXPECT_EQ(newWrites(1000).size(), 1) << period;
        driver.release();
    }
}

TEST_F(Button, AsksAUrlDevice)
{
    driver.tap(button({{"int_ID", box::urlInterface}, {"URL", box::UrlDevices::address("bell?ring=1")}}));
    EXPECT_THAT(newRequests(), ElementsAre("/device/bell?ring=1"));
}

TEST_F(Button, RefusesPressesWhileBlockedEvenIfTheBlockCameUnderTheFinger)
{
    myBtnCmd& key = button(withRelease + blockedBy(lock));
    int presses = 0;
    key.f_onPress = [&](myBtnCmd&) { ++presses; };

    driver.press(key);
    // The block arrives between press and release. The release value still goes out, since the
    // lamp would otherwise stay at 07.
    report(lock, 1);
    driver.release();
    EXPECT_THAT(newWrites(), ElementsAre("SE 1/0/1=07", "SE 1/0/1=00"));
    EXPECT_EQ(key.part("mcTxt")->tint(), codeCouleur.gris_5);

    // Pressed while blocked, the button sends neither value and does not call its slot, so presses
    // stays 1.
    driver.tap(key);
    EXPECT_THAT(newWrites(), IsEmpty());
    EXPECT_EQ(presses, 1);

    report(lock, 0);
    driver.tap(key);
    EXPECT_EQ(newWrites().size(), 2);
}

TEST_F(Button, OneThatIsRemovedWhileHeldStopsRepeatingAndStillWritesItsRelease)
{
    // A NodeRef becomes empty when its node is deleted, so the test can still ask for the button;
    // a plain reference would dangle.
    const NodeRef key(&button(withRelease + Params{{"dt_repeat", 100}}));
    driver.press(*key);
    // The button goes before its first repeat at 100 ms, so 07 stays alone. Its release value
    // outlives it and is written when the finger lifts.
    removeGroups(page);
    driver.moveTo({0, 0});
    EXPECT_THAT(newWrites(500), ElementsAre("SE 1/0/1=07"));
    ASSERT_FALSE(key);
    driver.release();
    EXPECT_THAT(newWrites(), ElementsAre("SE 1/0/1=00"));
}

TEST_F(Button, ItsOwnSlotMayRemoveItAtARepeat)
{
    myBtnCmd& key = button(withRelease + Params{{"dt_repeat", 100}});
    driver.press(key);
    // Set after the press, the slot is first called by the repeat at 100 ms and removes the very
    // button that calls it. That leaves two writes, at 0 and 100 ms, instead of one every 100 ms.
    key.f_onPress = [&](myBtnCmd&) { removeGroups(page); };
    EXPECT_EQ(newWrites(1000).size(), 2);
    driver.release();
    EXPECT_THAT(newWrites(), ElementsAre("SE 1/0/1=00"));
}

TEST_F(Button, RecordsEachWriteWithItsDelayAndWritesOnlyWhenLive)
{
    // Without the argument true the steps are recorded but nothing reaches the bus.
    QStringList& steps = startRecording();
    myBtnCmd& key = button({{"txt", "Up"}, {"dt_repeat", 300}});
    driver.press(key);
    driver.advance(700);
    driver.release();
    driver.tap(key);
    // The last field counts from the press, not from the step before: 0, 300, 600, and 0 again for
    // the new tap.
    const QString step = "42|select|txt Up|0|5.010|SE 1/0/1=07|";
    EXPECT_THAT(steps, ElementsAre(step + "0", step + "300", step + "600", step + "0"));
    EXPECT_THAT(newWrites(), IsEmpty());

    QStringList& live = startRecording(true);
    // Without txt the step names the button by its symbol, and the release becomes a step of its
    // own, unselect.
    driver.tap(button(withRelease + Params{{"symbol", 6}}));
    EXPECT_THAT(live,
                ElementsAre("42|select|symbol 6|0|5.010|SE 1/0/1=07|0", "42|unselect|symbol 6|0|5.010|SE 1/0/1=00|0"));
    EXPECT_EQ(newWrites().size(), 2);
}

TEST_F(Button, OneThatCannotBeRecordedIsDimmedButStillWorks)
{
    QStringList& steps = startRecording(true);
    EXPECT_EQ(build("btnSimple", "94x51").opacity(), 0.2);

    // This one does have a write, and sends it although no step is recorded.
    auto& nameless = driver.place<myBtnCmd>({100, 100}, bigLine);
    nameless.setParam(node("", writes(lamp, 7))->param, "");
    driver.tap(nameless);
    EXPECT_EQ(nameless.opacity(), 0.2);
    EXPECT_EQ(newWrites().size(), 1);
    EXPECT_THAT(steps, IsEmpty());
}

TEST_F(Button, APlainOneCallsItsSlotsAndMayKeepItsOwnersPaint)
{
    auto& key = driver.place<myBtnCmd>(middle, ButtonShape{160, 36}, "ON");
    QStringList calls;
    key.f_onPress = [&](myBtnCmd&) { calls << "press"; };
    key.f_onRelease = [&](myBtnCmd&) { calls << "release"; };
    // Without this the release would paint the face gris_2, as in the first test, and undo the
    // colour set by the owner.
    key.btnNotUnselect = true;
    key.setColor(State::select);
    Globals.setLang("de");

    // Half of the height of 36 is 18, so a tap at 19.5 shows that the touch area reaches past the
    // shape.
    driver.tap(middle + QPointF(0, 19.5));
    EXPECT_THAT(calls, ElementsAre("press", "release"));
    EXPECT_EQ(face(), codeCouleur.c_base);
    EXPECT_EQ(key.caption(), "ON");
}

TEST_F(Button, ShowsItsCaptionTranslatedBesideItsPictogram)
{
    myBtnCmd& key = button({{"txt", "on"}, {"symbol", 6}, {"symbol_scale", 0.5}});
    Globals.setLang("de");
    EXPECT_THAT(driver.texts(), ElementsAre("EIN"));
    EXPECT_EQ(key.mcSymbol.scaleX(), 0.5);
    EXPECT_EQ(key.mcSymbol.tint(), codeCouleur.c_base);
    // The caption is centred in its box, so its left edge is the centre less half the text width;
    // the pictogram has to end before it.
    EXPECT_LT(key.face.mcLogo.bounds().right(), key.texte.box().center().x() - key.texte.textWidth() / 2);

    EXPECT_FALSE(button({{"txt", nullptr}, {"symbol", 10}}).mcSymbol.tint());
    EXPECT_THAT(driver.texts(), IsEmpty());
}

} // namespace
} // namespace lumo
