/*
 * Checks how a setpoint slider picks its range and offset from the operating mode and the season,
 * first in SetpointRules alone and then through touches, reports and writes. follow() takes a
 * ControlStatus and sets the range and the offset of the target. The slider shows the setpoint of
 * the current mode and writes it with the offset added; up() and down() change it by 1 within the
 * range.
 */
#include "WithSlider.h"
#include "controls/sliders/SetpointRules.h"

namespace lumo {
namespace {

using enum HvacMode;
using enum AcMode;

ControlStatus inMode(HvacMode mode, AcMode season)
{
    ControlStatus status;
    status.HVACMode = mode;
    status.ac_mode = season;
    return status;
}

TEST(SetpointRules, TheRangeOrTheOffsetFollowsTheMode)
{
    // byRange changes its limits with the mode and keeps the offset 0 in spite of dt_Nuit; its
    // null limit falls back to 22, as the row for night cooling shows. byOffset keeps 10 to 30 and
    // changes the offset.
    SetpointRules byRange({{"Tmax_Night_Cooling", "30"}, {"Tmin_Night_Cooling", "null"}, {"dt_Nuit", "3"}});
    SetpointRules byOffset({{"version", "V2.0"},
                            {"cmdSetpointType", "base"},
                            {"Tmin", "10"},
                            {"Tmax", "30"},
                            {"dt_Reduit", "2"},
                            {"dt_Nuit", "3"}});
    // Before the first status the range is that of comfort, or with viewMode 1 that of standby in
    // heating.
    EXPECT_EQ(byRange.range, (SliderRange{18, 24}));
    EXPECT_EQ(SetpointRules({{"viewMode", "1"}, {"T_Frost", "5"}}).range, (SliderRange{16, 22}));

    // In building protection the offset stays that of the row before.
    const std::tuple<HvacMode, AcMode, SliderRange, double> rows[] = {
        {Comfort, heating, {18, 24}, 0},  {Standby, heating, {16, 22}, 2},
        {Night, heating, {14, 20}, 3},    {BuildingProtection, heating, {7, 7}, 3},
        {Auto, heating, {16, 22}, 2},     {Comfort, cooling, {18, 24}, 0},
        {Night, cooling, {22, 30}, -3},   {BuildingProtection, cooling, {35, 35}, -3},
        {Standby, cooling, {20, 26}, -2}, {reserved, cooling, {20, 26}, -2},
    };
    // Both objects go through the rows in turn, so the order matters. Auto and reserved count as
    // Standby, and cooling turns the sign of the offset, 3 to -3. Building protection is a single
    // temperature, 7 or 35, so both limits are equal.
    for (const auto& [mode, season, range, offset] : rows) {
        SCOPED_TRACE(testing::Message() << int(mode) << ' ' << int(season));
        byRange.follow(inMode(mode, season));
        byOffset.follow(inMode(mode, season));
        EXPECT_EQ(byRange.range, range);
        EXPECT_EQ(byRange.target.offset, 0);
        EXPECT_EQ(byOffset.range, (SliderRange{10, 30}));
        EXPECT_EQ(byOffset.target.offset, offset);
    }
}

class SetpointSlider : public WithSlider {
protected:
    const box::Point mode{"2/0/1", "20.102"};
    const box::Point season{"2/0/3", "1.100"};

    void setMode(HvacMode to) { report(mode, int(to)); }
};

TEST_F(SetpointSlider, WritesFirstAtTheTickAndWithinTheRangeOfTheMode)
{
    slider("AC", writes(command) + box::showsEach({mode, status}));
    down();
    // With nothing reported, a step down lands on the lower limit of comfort, 18. After the 3000
    // ms the number is three dashes, as no status has come.
    EXPECT_THAT(newWrites(3000), ElementsAre(sent(18)));
    EXPECT_EQ(number(), "---");

    setMode(Night);
    report(status, 17);
    grab();
    moveTo(0, 95);
    EXPECT_THAT(newWrites(199), IsEmpty());
    // 95 below the middle is the lower end of the range, 14 at night, and the write waits for the
    // tick at 200 ms.
    EXPECT_THAT(newWrites(1), ElementsAre(sent(14)));
    driver.release();

    setMode(BuildingProtection);
    // Both limits are 7, which leaves a cursor no way to go, so it is hidden; a step still writes
    // the 7.
    EXPECT_FALSE(cursor().visible());
    down();
    EXPECT_THAT(newWrites(), ElementsAre(sent(7)));
    setMode(Comfort);
    EXPECT_TRUE(cursor().visible());
}

TEST_F(SetpointSlider, OneThatOnlyDisplaysKeepsItsCursorHiddenInEveryMode)
{
    slider("AC", writes(command) + box::showsEach({mode, status}) + Params{{"hideCursor", 1}});
    // BuildingProtection stands in the middle because leaving it brings back the cursor of an
    // ordinary slider, which hideCursor has to prevent. The reported 19 is shown even there,
    // outside the range of 7 to 7.
    for (const HvacMode each : {Comfort, BuildingProtection, Night}) {
        setMode(each);
        report(status, 19);
        EXPECT_FALSE(cursor().visible());
        up();
        down();
        EXPECT_THAT(newWrites(3000), IsEmpty());
        EXPECT_EQ(number(), "19");
    }
}

TEST_F(SetpointSlider, WritesTheBaseSetpointButShowsAndRecordsThatOfTheMode)
{
    const box::Point statusByte{"2/0/1", "HVAC_Status"};
    slider("AC", writes(command) + box::showsEach({statusByte, status}) +
                     Params{{"version", "V2.0"},
                            {"cmdSetpointType", "base"},
                            {"Tmin", 10},
                            {"Tmax", 30},
                            {"dt_Nuit", 3},
                            {"unit", "°C"}});
    // This byte puts the slider in night heating, where the base is dt_Nuit higher. From 17 a step
    // leads to 18, which the recorded step names, while 18 + 3 = 21 is written.
    report(statusByte, 0x24);
    report(status, 17);
    const QStringList& steps = startRecording(true);
    up();
    EXPECT_THAT(newWrites(), ElementsAre(sent(21)));
    EXPECT_THAT(steps, ElementsAre(QString("42|unselect| : 18°C|18|0|5.010|") + sent(21)));
}

TEST_F(SetpointSlider, AControllerWithAnObjectForEachModeGetsTheWriteOnThatOfItsMode)
{
    const box::Point standby{"2/0/4", "5.010"};
    const box::Point comfort{"2/0/5", "5.010"};
    // Comfort is reported on 2/0/5 and written to 3/0/5, standby reported on 2/0/4 and written to
    // 3/0/4. The order in showsEach tells the slider which report is which.
    slider("AC", writes(command) + box::showsEach({mode, status, season, standby, comfort}) +
                     Params{{"Model", "siemens-synco"}, {"adr_KNX_Standby", "3/0/4"}, {"adr_KNX_Comfort", "3/0/5"}});
    report(standby, 17);
    report(comfort, 20);
    setMode(Comfort);
    up();
    setMode(Standby);
    // The 21 just set outlasts the change of mode, so the next step writes 22, now to the address
    // of standby. Once the 3000 ms are over, the reported 17 returns.
    EXPECT_EQ(number(), "21");
    up();
    EXPECT_THAT(newWrites(3000), ElementsAre(sent(21, "3/0/5"), sent(22, "3/0/4")));
    EXPECT_EQ(number(), "17");

    setMode(BuildingProtection);
    up();
    EXPECT_EQ(number(), "7");
    // No address was given for building protection, so the step is not written, not even to
    // command.
    EXPECT_THAT(newWrites(), IsEmpty());
}

} // namespace
} // namespace lumo
