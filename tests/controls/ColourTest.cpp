/*
 * Checks how the colour wheel turns points into colours and back, and how the colour sliders and
 * the wheel control turn touches into writes for three channels. ColourControl reports the levels
 * on one set of addresses and expects the writes on another. After a touch the controls keep their
 * own value for 3000 ms before a report shows, which is why the time given to newWrites matters.
 */
#include "controls/colour/Colour.h"

#include "WithSlider.h"

namespace lumo {
namespace {

// From this distance to the centre outwards a colour is fully saturated; nearer, the saturation is
// the distance divided by it.
constexpr double pureRadius = 117;

TEST(ColourWheel, HasItsColoursAtTheirPoints)
{
    // Red is at the top and the hue runs anticlockwise, with y growing downwards. At (0, -59) the
    // saturation is 59/117, so green and blue are 255 * (1 - 59/117) = 126, or 7E.
    const std::pair<QPoint, Rgb> colours[] = {{{0, -130}, 0xFF0000}, {{-130, 0}, 0x80FF00}, {{0, 129}, 0x00FFFF},
                                              {{129, 0}, 0x8000FF},  {{0, 0}, 0xFFFFFF},    {{0, -59}, 0xFF7E7E},
                                              {{40, 30}, 0x929EFF}};
    for (const auto& [point, colour] : colours)
        EXPECT_EQ(wheelColour(point, pureRadius), colour) << point.x() << ',' << point.y();

    // Pure colours come back at radius 117, so the red of (0, -130) above is found at (0, -117).
    // Yellow is 60 degrees on: (-117 * sin 60, -117 * cos 60) = (-101.3, -58.5).
    const std::pair<Rgb, QPoint> points[] = {{0xFF0000, {0, -117}}, {0xFFFF00, {-101, -59}}, {0x00FFFF, {0, 117}},
                                             {0x0000FF, {101, 59}}, {0xFF8000, {-59, -101}}, {0xFFFFFF, {0, 0}},
                                             {0x929EFF, {40, 30}}};
    for (const auto& [colour, point] : points)
        EXPECT_EQ(wheelPoint(Hue::of(colour), pureRadius), point) << std::hex << colour;
}

TEST(ColourWheel, EveryPointIsFoundAgainFromItsColour)
{
    for (int x = -117; x <= 117; ++x) {
        for (int y = -117; y <= 117; ++y) {
            // Points farther out share their colour with the rim and cannot be found again.
            if (std::hypot(x, y) > pureRadius)
                continue;
            const QPoint found = wheelPoint(Hue::of(wheelColour(QPoint(x, y), pureRadius)), pureRadius);
            // Channels are whole numbers up to 255, so the way back may miss by one step along one
            // axis.
            ASSERT_LE((found - QPoint(x, y)).manhattanLength(), 1) << x << ',' << y;
        }
    }
}

class ColourControl : public WithSlider {
protected:
    const std::vector<box::Point> levels = {{"2/0/1", "5.010"}, {"2/0/2", "5.010"}, {"2/0/3", "5.010"}};
    // Writes go to 3/0/x and reports come on 2/0/x, with one address for each channel in the order
    // red, green, blue.
    const Params light = box::addresses("_R", {{"3/0/1", "5.010"}}) + box::addresses("_G", {{"3/0/2", "5.010"}}) +
                         box::addresses("_B", {{"3/0/3", "5.010"}}) + showsEach(levels) + percent +
                         Params{{"cmd_RGB_Type", "3x1"}};

    PanelControl& wheel(const Params& keys = {}) { return build("colorGroup", "Cycle_1", light + keys); }

    void reportColour(double red, double green, double blue)
    {
        for (size_t channel = 0; const double level : {red, green, blue})
            report(levels[channel++], level);
    }

    void pick(double x, double y)
    {
        driver.press(middle + QPointF(x, y));
        driver.release();
    }

    static QString colour(int red, int green, int blue)
    {
        // The three writes travel as one: mid(3) cuts the leading SE and its space from each, and
        // a single SE stands in front.
        return "SE [50]," + sent(red, "3/0/1").mid(3) + ", " + sent(green, "3/0/2").mid(3) + ", " +
               sent(blue, "3/0/3").mid(3);
    }
};

TEST_F(ColourControl, ASliderDimsWhiteUntilItKnowsBetterAndKeepsTheColourThroughDarkness)
{
    slider("RGB", light);
    down();
    EXPECT_THAT(newWrites(3000), ElementsAre(colour(99, 99, 99)));

    reportColour(80, 40, 0);
    EXPECT_EQ(number(), "80");
    flingTo(0, 0);
    // The number is the strongest channel, 80. Dragged to 50, the colour keeps its proportions:
    // green becomes 40 * 50 / 80 = 25.
    EXPECT_THAT(newWrites(), ElementsAre(colour(80, 40, 0), colour(50, 25, 0)));

    reportColour(0, 0, 0);
    // The reported darkness waits until 3000 ms after the touch.
    EXPECT_EQ(number(), "50");
    driver.advance(3000);
    EXPECT_EQ(number(), "0");
    flingTo(0, -95);
    // Three zeros carry no colour, so the slider has to remember the proportion of 2 to 1 from
    // before: full brightness gives 100 and 50.
    EXPECT_EQ(newWrites().last(), colour(100, 50, 0));
}

TEST_F(ColourControl, TheWhiteChannelCountsOnlyForALightThatHasOne)
{
    const box::Point white{"2/0/4", "5.010"};
    // These reports come before the slider is built, which starts from the last known levels.
    reportColour(20, 10, 0);
    report(white, 60);
    for (const auto& [type, shown] : {std::pair{"RGB", "20"}, {"RGBW", "60"}}) {
        slider("RGB", light + box::addresses("_status_4", {white}) + Params{{"RGB_Type", type}});
        EXPECT_EQ(number(), shown);
    }
}

TEST_F(ColourControl, TheLevelSliderWritesInTheFormOfItsLightAndRecordsTheChannels)
{
    reportColour(80, 40, 0);
    slider("H_RGB", light + box::writes({"3/0/9", "232.600"}) + Params{{"cmd_RGB_Type", "RGB"}});
    const QStringList& steps = startRecording();
    flingTo(0, 0);
    // A percentage becomes a byte that is cut, not rounded: 50 % is 127.5, or 7F, and 25 % is
    // 63.75, or 3F. The recorded step keeps the percentages beside it.
    EXPECT_EQ(newWrites().last(), "SE 3/0/9=7F3F00");
    EXPECT_THAT(steps, ElementsAre("42|unselect|R :50 G:25 B:0|50,25,0|0|5.010|5.010|5.010|SE 3/0/9=7F3F00"));

    // With no form given for the write, the slider shows a number but sends nothing.
    slider("H_RGB", light + Params{{"cmd_RGB_Type", nullptr}, {"v_max", 50}});
    flingTo(95, 0);
    EXPECT_EQ(number(), "25");
    EXPECT_THAT(newWrites(), IsEmpty());
}

TEST_F(ColourControl, TheWheelSendsWhatIsUnderTheFingerAtTheBrightnessOfTheLight)
{
    reportColour(77, 0, 0);
    wheel();
    driver.press(middle + QPointF(-125, 0));
    // The first write waits for the tick at 200 ms. A resting finger adds no more, so the
    // following second brings just one.
    EXPECT_THAT(newWrites(199), IsEmpty());
    // This is 80FF00 at brightness 77: red is 77 * 128 / 255 = 38.6, cut to 38.
    EXPECT_THAT(newWrites(1001), ElementsAre(colour(38, 77, 0)));
    EXPECT_EQ(driver.pixel(driver.centreOf(part("mcColorSelect"))), 0x80FF00u);

    // 300 is far below the disc: the cursor stops at the edge, while the colour follows the
    // direction, here cyan. The release writes it at once, without waiting for a tick.
    moveTo(0, 300);
    const QStringList& steps = startRecording();
    driver.release();
    EXPECT_THAT(newWrites(), ElementsAre(colour(0, 77, 77)));
    EXPECT_EQ(cursor().position(), QPointF(-1, 129));
    EXPECT_THAT(steps, ElementsAre("42|unselect|R :0 G:77 B:77|0,77,77|0|5.010|5.010|5.010|" + colour(0, 77, 77)));
}

TEST_F(ColourControl, TheWheelShowsTheReportedColourOnceTheHoldOffHasEnded)
{
    wheel();
    EXPECT_FALSE(cursor().visible() || part("mcColorSelect").visible());
    pick(0, -125);
    reportColour(0, 0, 50);
    // Blue was reported during the hold-off. At 2999 ms the cursor is still where the finger was,
    // 1 ms later at the point of blue.
    EXPECT_THAT(newWrites(2999), ElementsAre(colour(100, 0, 0)));
    EXPECT_EQ(cursor().position(), QPointF(-1, -126));
    driver.advance(1);
    EXPECT_EQ(cursor().position(), QPointF(101, 59));
    EXPECT_NEAR(driver.pixel(driver.centreOf(part("mcColorSelect"))), 0x000080, 1);
    // The ring is hollow, and the disc shows the same colour in it.
    const QColor underCursor(driver.pixel(middle + cursor().position()));
    // Adds up how far the pixel is from 0000FF. The disc shows colours at full brightness, while
    // mcColorSelect shows that of the light, blue at 50 % or about 000080.
    EXPECT_LT(underCursor.red() + underCursor.green() + 255 - underCursor.blue(), 8);
    EXPECT_EQ(driver.stalePixels(), 0);

    reportColour(0, 0, 0);
    EXPECT_FALSE(cursor().visible());
    // The wheel changes the colour and leaves the brightness, so a light reported dark gets three
    // zeros.
    pick(0, -125);
    EXPECT_THAT(newWrites(), ElementsAre(colour(0, 0, 0)));
}

TEST_F(ColourControl, TheWheelTakesNoPressBesideItsDiscOrWhileBlocked)
{
    wheel(blockedBy(lock));
    // 120 each way is about 170 from the centre, beyond the disc though within the square around
    // it.
    pick(-120, 120);
    report(lock, 1);
    pick(0, -125);
    EXPECT_THAT(newWrites(), IsEmpty());
    report(lock, 0);
    pick(0, -125);
    EXPECT_THAT(newWrites(), ElementsAre(colour(100, 0, 0)));
}

} // namespace
} // namespace lumo
