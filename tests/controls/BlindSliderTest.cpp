#include "WithSlider.h"
#include "controls/sliders/faces/BlindPicture.h"

namespace lumo {
namespace {

class BlindSlider : public WithSlider {
protected:
    BlindSlider() { Globals.navigation_version = "2.0"; }

    const box::Point slat{"1/0/3", "5.010"};

    PanelControl& blind(const QString& type, const Params& keys = {})
    {
        return slider(type, writes(command) + box::showsEach({status, slat}) + percent + keys);
    }
};

TEST_F(BlindSlider, WritesOnlyAtTheReleaseAndThenAlways)
{
    for (const auto& [type, label] : {std::pair{"Blind", "Shade"}, {"Slat", "Slat"}}) {
        blind(type, {{"slatType", "Sinus"}, {"cursor_txt", "Shade"}, {"unit", "mm"}});
        const QStringList& steps = startRecording(true);
        grab();
        moveTo(0, 0);
        EXPECT_THAT(newWrites(2000), IsEmpty());
        EXPECT_EQ(number(), "50");
        moveTo(0, 57);
        driver.release();
        EXPECT_THAT(steps, ElementsAre(QString("42|unselect|%1 : 80%|80|0|5.010|").arg(label) + sent(80)));
        flingTo(0, 57);
        up();
        EXPECT_THAT(newWrites(), ElementsAre(sent(80), sent(80), sent(81)));

        grab();
        driver.cancelTouch();
        EXPECT_THAT(newWrites(), IsEmpty());
    }
}

TEST_F(BlindSlider, EachKindHasItsOwnTrackAndSlatAngles)
{
    struct Case {
        Params keys;
        double placeAt25;
        double rotation;
        std::optional<double> openAngle;
    };
    const Case cases[] = {
        {{}, -37.75, 0, 62},
        {{{"slatType", "Sinus"}, {"invCmd", 1}}, -47.5, 0, 80},
        {{{"slatType", "Roller"}}, -47.5, 0, {}},
        {{{"slatType", "Roller"}, {"invCmd", 1}}, 47.5, 180, {}},
    };
    box.set(status, 25);
    for (const auto& [keys, place, rotation, openAngle] : cases) {
        blind("Blind",
              keys + Params{{"display_up_symbol", Pictogram::Plus}, {"display_down_symbol", Pictogram::Minus}});
        EXPECT_EQ(part("mcStatusDisplay").y(), place);
        EXPECT_EQ(part("mcStatusDisplay").rotation(), rotation);
        EXPECT_EQ(driver.first<BlindPicture>().angle(), openAngle);
        EXPECT_EQ(dynamic_cast<mySymbol&>(part("mcSymbolUp")).pictogram(),
                  keys.contains("invCmd") ? Pictogram::Minus : Pictogram::Plus);
        flingTo(0, place);
        up();
        EXPECT_THAT(newWrites(), ElementsAre(sent(25), sent(26)));
    }
}

TEST_F(BlindSlider, TheSlatsTurnAsReportedEvenUnderTheFinger)
{
    box.set(status, 100);
    blind("Blind");
    grab();
    const QImage open = driver.picture();
    report(slat, 100);
    EXPECT_EQ(driver.first<BlindPicture>().angle(), 0);
    EXPECT_NE(driver.picture(), open);
    EXPECT_EQ(driver.stalePixels(), 0);
}

TEST_F(BlindSlider, TheSlatSliderStartsAtZeroAndTurnsItsPicture)
{
    blind("Slat");
    EXPECT_EQ(number(), "0");
    report(status, 30);
    EXPECT_EQ(number(), "---");
    EXPECT_EQ(part("mcStatus").rotation(), 62);
    report(slat, 50);
    EXPECT_EQ(part("mcStatus").rotation(), 31);
    EXPECT_EQ(cursor().y(), 0);
}

TEST_F(BlindSlider, PulsesAndKeepsItsTargetWhileTheBlindTravels)
{
    const box::Point object{"1/0/4", "Solvaren_GLT-Object"};
    const auto reportObject = [&](const char* hex) {
        box.setHex(object.address, hex);
        driver.settle();
    };
    slider("Blind", writes(command) + shows(object) + percent + Params{{"statusType", object.type}});
    reportObject("00000008");
    const Node& picture = driver.first<BlindPicture>();
    flingTo(0, 95);
    reportObject("33000000");
    driver.advance(400);
    EXPECT_DOUBLE_EQ(picture.opacity(), 0.1 + 0.9 * std::cos(1));
    driver.advance(3000);
    EXPECT_EQ(number(), "100");

    reportObject("66000008");
    EXPECT_EQ(number(), "40");
    driver.advance(400);
    EXPECT_EQ(picture.opacity(), 1);
}

} // namespace
} // namespace lumo
