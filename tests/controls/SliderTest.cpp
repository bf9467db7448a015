/*
 * Drives value sliders by drags and arrow keys and checks what they write to the box, show on
 * their faces and record as scene steps. A test builds a slider through the fixture, acts on it
 * and takes the writes with newWrites, which first lets its time pass and then empties the record,
 * so the order of these calls matters. The range spans -95 to 95 around the middle: from 0 to 100,
 * one unit of value takes 1.9 of travel. The last test checks rounding and number formatting
 * without a panel.
 */
#include "WithSlider.h"
#include "controls/ShownNumber.h"
#include "controls/sliders/Scale.h"
#include "shell/services/Txt.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

class ValueSlider : public WithSlider {
protected:
    /// A slider that has been told 50.
    PanelControl& dimmer(const Params& keys = {}, const QString& type = "Light")
    {
        box.set(status, 50);
        // The test's own keys come last, so that they win over percent: a v_max of 255 replaces
        // its 100.
        return slider(type, writes(command) + shows(status) + percent + keys);
    }
};

TEST_F(ValueSlider, WritesAtThePressAtEachTickThatChangesItAndAtTheRelease)
{
    dimmer();
    grab();
    EXPECT_TRUE(cursor().select);
    moveTo(300, -38);
    // The press writes 50 at once, but the cursor follows the finger only at the tick after 200
    // ms, to 50 + 38 / 1.9 = 70. The 300 sideways does not count.
    EXPECT_THAT(newWrites(199), ElementsAre(sent(50)));
    EXPECT_EQ(cursor().y(), 0);
    EXPECT_THAT(newWrites(1), ElementsAre(sent(70)));
    EXPECT_DOUBLE_EQ(cursor().y(), -38);
    EXPECT_THAT(newWrites(1000), IsEmpty());

    moveTo(0, -300);
    driver.release();
    EXPECT_THAT(newWrites(1000), ElementsAre(sent(100)));
    EXPECT_EQ(number(), "100");
    EXPECT_FALSE(cursor().select);
}

TEST_F(ValueSlider, AStatusWaitsUntilThreeSecondsAfterTheLastRelease)
{
    dimmer();
    grab();
    report(status, 10);
    EXPECT_EQ(number(), "50");
    driver.release();
    driver.advance(2000);
    // This step's release starts the three seconds anew, so the 20 has to wait for all of them.
    up();
    report(status, 20);
    driver.advance(2999);
    EXPECT_EQ(number(), "51");
    driver.advance(1);
    EXPECT_EQ(number(), "20");
    for (const auto name : {"mcCurseur", "mcStatusDisplay", "mcStatusValeur"})
        EXPECT_DOUBLE_EQ(part(name).y(), 57) << name;
    EXPECT_EQ(driver.pixel(middle + QPointF(0, 70)), codeCouleur.c_base);
    EXPECT_EQ(driver.pixel(middle + QPointF(0, 40)), codeCouleur.gris_3);
    EXPECT_EQ(driver.stalePixels(), 0);
}

TEST_F(ValueSlider, WithoutAnAnswerTheUprightOneGoesBackToTheStatusAndTheLevelOneToItsLastPress)
{
    // Light reads y and H_1 reads x, so both go to 70 and then to 100. The second press took hold
    // at 70, which is where H_1 returns.
    for (const auto& [type, expected] : {std::pair{"Light", "50"}, {"H_1", "70"}}) {
        dimmer({}, type);
        flingTo(38, -38);
        driver.advance(2000);
        flingTo(95, -95);
        driver.advance(3000);
        EXPECT_EQ(number(), expected) << type;
    }
}

TEST_F(ValueSlider, AKeyStepsOnceAndStopsAtTheEndOfTheRange)
{
    dimmer({{"v_min", 40}, {"v_max", 60}, {"precision", 10}});
    driver.press(part("mcZnUp"));
    EXPECT_THAT(newWrites(2000), ElementsAre(sent(60)));
    EXPECT_EQ(cursor().y(), -95);
    driver.release();
    // A step beyond an end writes nothing: this one stays at 60, and the third step down stays at
    // 40.
    up();
    for (int i = 0; i < 3; ++i)
        down();
    EXPECT_THAT(newWrites(), ElementsAre(sent(50), sent(40)));
}

TEST_F(ValueSlider, TheFirstStepFromNoValueStaysWithinTheRange)
{
    // Without a status there is no value to step from. The first step lands on 0, or on the lower
    // end where the range starts above it.
    for (const auto& [lowest, expected] : {std::pair{-10, 0}, {5, 5}}) {
        slider("Value", writes(command) + Params{{"v_min", lowest}, {"v_max", 60}});
        EXPECT_EQ(number(), "---");
        up();
        EXPECT_THAT(newWrites(), ElementsAre(sent(expected)));
    }
}

TEST_F(ValueSlider, RepeatsAWriteOnlyAfterTheHouseHasMovedIt)
{
    dimmer();
    up();
    report(status, 51);
    driver.advance(3000);
    // Pressing and releasing at 51 would only repeat the last write, so neither reaches the box.
    grab();
    driver.release();
    EXPECT_THAT(newWrites(3000), ElementsAre(sent(51)));

    report(status, 50);
    up();
    // Unanswered, it falls back to 50 by itself.
    driver.advance(3000);
    up();
    EXPECT_THAT(newWrites(), ElementsAre(sent(51), sent(51)));
}

TEST_F(ValueSlider, ABlockLetsTheRunningGestureEndAndRefusesTheNext)
{
    dimmer(blockedBy(lock));
    grab();
    // The lock arrives in the middle of a drag, which may still go on to 0 and write it on
    // release.
    report(lock, 1);
    EXPECT_EQ(part("mcSymbolUp").tint(), codeCouleur.gris_5);
    moveTo(0, 95);
    driver.release();
    flingTo(0, 0);
    up();
    EXPECT_THAT(newWrites(), ElementsAre(sent(50), sent(0)));
    EXPECT_EQ(part("mcCurseur.mcFond").tint(), codeCouleur.gris_3);

    report(lock, 0);
    up();
    EXPECT_THAT(newWrites(), ElementsAre(sent(1)));
}

TEST_F(ValueSlider, WritesNothingMoreAfterACancelledTouchOrItsRemoval)
{
    dimmer();
    grab();
    moveTo(0, 95);
    driver.cancelTouch();
    EXPECT_THAT(newWrites(1000), ElementsAre(sent(50)));

    // This press at 50 repeats the last write and adds none. Once the slider is gone, neither a
    // tick nor the release may write the move.
    grab();
    moveTo(0, 95);
    removeGroups(page);
    driver.advance(1000);
    driver.release();
    EXPECT_THAT(newWrites(5000), IsEmpty());
}

TEST_F(ValueSlider, NeverWritesWhenItOnlyDisplaysOrItsNumbersAreUnusable)
{
    const std::pair<Params, QString> cases[] = {
        {{{"hideCursor", 1}}, "50"}, {{{"precision", 0}}, "---"}, {{{"precision", nullptr}}, "---"}};
    for (const auto& [keys, shown] : cases) {
        dimmer(keys);
        flingTo(0, 40);
        up();
        EXPECT_THAT(newWrites(), IsEmpty());
        EXPECT_EQ(number(), shown);
    }
    dimmer({{"v_max", "much"}});
    flingTo(0, 40);
    EXPECT_THAT(newWrites(), IsEmpty());
}

TEST_F(ValueSlider, TheDisplayFactorChangesTheNumberAndTheSceneLabelButNotTheWrite)
{
    dimmer({{"display_factor", 0.1}, {"display_offset", 100}, {"unit", "K"}, {"cursor_txt", "Warmth"}});
    const QStringList& steps = startRecording();
    flingTo(0, -38);
    down();
    // The labels show 70 * 0.1 + 100 = 107 and 106.9 rounded to 107, while the value and the
    // command stay unscaled.
    EXPECT_THAT(steps, ElementsAre("42|unselect|Warmth : 107K|70|0|5.010|" + sent(70),
                                   "42|unselect|Warmth : 107K|69|0|5.010|" + sent(69)));
    EXPECT_THAT(newWrites(), IsEmpty());
}

TEST_F(ValueSlider, TheLevelOneDrawsByItsRange)
{
    dimmer({{"v_max", 255}, {"unit", "dB"}, {"display_text", "Volume"}}, "H_1");
    const QStringList& steps = startRecording(true);
    // The middle of 0 to 255 is 127.5, which rounds to 128. Live recording writes to the box as
    // well as to the steps.
    flingTo(0, 200);
    EXPECT_EQ(newWrites().last(), sent(128));
    EXPECT_EQ(cursor().x(), 0);
    EXPECT_THAT(driver.texts(), ElementsAre("Volume", "128dB"));
    EXPECT_THAT(steps, ElementsAre("42|unselect|Volume : 128dB|128|0|5.010|" + sent(128)));
}

TEST_F(ValueSlider, ItsCaptionsFollowTheLanguage)
{
    dimmer({{"display_up_text", "Open"}, {"display_down_text", "Close"}, {"cursor_txt", "Light"}, {"unit", nullptr}});
    Globals.setLang("de");
    EXPECT_THAT(driver.texts(), ElementsAre(Txt.testText("Open"), Txt.testText("Close"), "50", Txt.testText("Light")));
    EXPECT_FALSE(driver.shows("Open"));
}

TEST(SliderScale, RoundsToThePrecisionAndShowsItsDecimals)
{
    // Halves round up, so -2.5 gives -2. The written form keeps the error of 23 * 0.1, which the
    // shown one hides. The quotient 1e300 / 1e-300 overflows and ends as no number.
    const std::tuple<double, double, QString, QString> cases[] = {
        {2.3, 0.1, "2.3000000000000003", "2.3"},
        {2.5, 0.5, "2.5", "3"},
        {-2.5, 1, "-2", "-2"},
        {44, 10, "40", "40"},
        {0.126, 0.01, "0.13", "0.13"},
        {1e300, 1e-300, "NaN", "---"},
    };
    for (const auto& [value, precision, written, shown] : cases) {
        EXPECT_EQ(numberText(roundedTo(value, precision)), written);
        EXPECT_EQ(shownNumber(roundedTo(value, precision), precision), shown);
    }
}

} // namespace
} // namespace lumo
