/*
 * Checks the arithmetic behind the energy tile and then the tile itself, from a meter's report to
 * the four figures on the screen. The tile multiplies the reading by a factor, prices it, and
 * stretches it over the month to compare it with that month's objective. The result depends on the
 * date, so the tests set the virtual clock before they report a value.
 */
#include "monitoring/tiles/myInfoEnergy.h"
#include "pages/PageDriver.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::ElementsAre;

QDateTime midnight(int year, int month, int day)
{
    return QDate(year, month, day).startOfDay();
}

TEST(EnergyFigures, TheEstimateStretchesTheReadingOverTheWholeMonth)
{
    struct Case {
        QDateTime now;
        const char* objective;
        double estimate;
    };
    // The month in obj_N counts from 0. The use is 75 * 2 = 150: after 15 of 30 days the estimate
    // is 300, after 15 of 31 it is 310, after 15 of 29 it is 290, and after half a day of 31 it is
    // 9300. Costs are half of that at a price of 0.5.
    for (const auto& [now, objective, estimate] :
         {Case{midnight(2025, 4, 16), "obj_3", 300}, Case{midnight(2025, 12, 16), "obj_11", 310},
          Case{midnight(2024, 2, 16), "obj_1", 290}, Case{midnight(2025, 1, 1).addSecs(12 * 3600), "obj_0", 9300}}) {
        const auto figures = EnergyFigures::of(75, {{"factor", "2"}, {"unit_price", "0.5"}, {objective, "200"}}, now);
        ASSERT_TRUE(figures.forecast) << objective;
        EXPECT_NEAR(figures.forecast->cost, estimate / 2, 1e-9) << objective;
        EXPECT_NEAR(figures.forecast->deviation, (estimate - 200) / 2, 1e-9) << objective;
    }
}

class EnergyTile : public testing::Test, public PageDriver {
protected:
    void openMeter(const box::Params& own)
    {
        box::Function& meter = group("energy").function("", box::Params{{"Cmd_Type", "Water"}} + own);
        reading = meter.point("value", "14.000");
        // The meter must be complete, with its point tied to the tile, before the page is opened.
        meter.params += box::showsEach({reading});
        open("energy");
    }

    /// Consumption, cost, deviation and estimated cost.
    QStringList figuresAt(const QDateTime& now, double value)
    {
        // The clock comes first, because the report is what makes the tile work out its figures
        // for that moment.
        Clock::setVirtualNow(now.toMSecsSinceEpoch());
        report(reading, value);
        QStringList figures;
        for (const char* name : {"txtValeur1", "txtValeur2", "txtValeur3", "txtValeur4"})
            figures << texts(&find(name));
        return figures;
    }

    const QDateTime midApril = midnight(2025, 4, 16);
    box::Point reading;
};

TEST_F(EnergyTile, ShowsUseCostAndWhereTheMonthIsHeading)
{
    openMeter({{"obj_3", 250}, {"unit_price", 0.2}, {"unit", "m³"}, {"currency", "CHF"}});
    EXPECT_THAT(texts(&first<myInfoEnergy>()), testing::IsSupersetOf({"Water", "March 2025", "-.---", "m³", "CHF"}));

    // The estimate is 150 * 30 / 15 = 300, which is 20 % above 250 and costs 60.00 at 0.2.
    EXPECT_THAT(figuresAt(midApril, 150), ElementsAre("150", "30.00", "20.0", "60.00"));
    EXPECT_TRUE(shows("April 2025"));
    // The estimates are 250.5, 250.125 and 249.5: above the objective, within a tenth of a percent
    // of it, and below. The last leaves -0.2 and 49.90 on the tile, and these still stand in May.
    for (const auto& [value, turn] : {std::pair{125.25, 0}, {125.0625, 45}, {124.75, 90}}) {
        figuresAt(midApril, value);
        EXPECT_EQ(find("mcSymbolObjectif").rotation(), turn) << value;
    }

    // May has no objective.
    EXPECT_THAT(figuresAt(midnight(2025, 5, 2), 1200), ElementsAre("1'200", "240.00", "-0.2", "49.90"));
    EXPECT_EQ(stalePixels(), 0);

    Globals.setLang("de");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Wasser", "Mai 2025", "Ziel"}));
}

TEST_F(EnergyTile, TheFactorAppliesOnceAndDigitsAreCut)
{
    openMeter({{"factor", 2}, {"precision", 0.01}, {"unit_price", 0.35}});
    // Repeating the report shows that the factor applies to the raw value each time: 6.1745 * 2 =
    // 12.349, cut to 12.34 and not rounded up.
    for (int report = 0; report < 3; ++report)
        EXPECT_EQ(figuresAt(midApril, 6.1745).first(), "12.34");
    EXPECT_EQ(figuresAt(midApril, 1.5)[1], "1.05") << "3 * 0.35 comes out a hair below";
}

TEST_F(EnergyTile, AFigureThatIsNotFiniteShowsItsPlaceholder)
{
    // A price that is no number blanks both costs. In April the objective of 0 leaves no
    // percentage, and at midnight on 1 May no time has passed to stretch the reading from. June
    // comes first, so its 100.0 has to be replaced.
    openMeter({{"obj_3", 0}, {"obj_4", 100}, {"obj_5", 100}, {"unit_price", "free"}, {"precision", 0}});
    EXPECT_THAT(figuresAt(midnight(2025, 6, 16), 100), ElementsAre("100", "--.--", "100.0", "--.--"));
    EXPECT_THAT(figuresAt(midApril, 150), ElementsAre("150", "--.--", "--.-", "--.--"));
    EXPECT_THAT(figuresAt(midnight(2025, 5, 1), 3), ElementsAre("3", "--.--", "--.-", "--.--"));
}

} // namespace
} // namespace lumo
