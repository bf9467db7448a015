#include "connections/status/StatusMerger.h"

#include "connections/codec/DPT_KNX.h"
#include "shell/services/Globals.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

/// One element with its merger.
struct Element {
    const ControlStatus& hears(const QString& adr, const DecodedValue& data)
    {
        (merger.*merge)({adr, data}, param, status);
        return status;
    }
    const ControlStatus& hears(const QString& adr, double number) { return hears(adr, DecodedValue{.valeur = number}); }
    const ControlStatus& hearsBlind(const QString& adr, double position, double word)
    {
        return hears(adr, {.Position = position, .Slat = position / 2, .Status = word});
    }

    StatusMerger::Merge StatusMerger::*merge;
    ControlParams param;
    StatusMerger merger;
    ControlStatus status;
};

TEST(StatusMerger, ALightShowsTheMeanOfTheAddressesThatHaveANumber)
{
    for (const ControlParams& param :
         {ControlParams{{"adr_KNX_status", "a,b"}}, ControlParams{{"adr_KNX_status", "x"},
                                                                  {"adr_KNX_status_1", "a,a"},
                                                                  {"adr_KNX_status_2", "b"},
                                                                  {"adr_KNX_status_3", ""},
                                                                  {"adr_KNX_status_4", "x"}}}) {
        Element light{&StatusMerger::setStatusLight, param};
        EXPECT_FALSE(isNumber(light.hears("x", 7).valeur));
        EXPECT_EQ(light.hears("a", 100).valeur, 100);
        EXPECT_FALSE(light.status.missingStatus);
        EXPECT_EQ(light.hears("b", 0).valeur, 50);
        EXPECT_EQ(light.hears("a", DecodedValue{}).valeur, 0);
    }
}

TEST(StatusMerger, ASliderScalesItsMeanByWhatIsSet)
{
    const std::tuple<const char*, const char*, double> cases[] = {{"2", "1", 21}, {"", "null", 10}, {"null", "-3", 7}};
    for (const auto& [factor, offset, shown] : cases) {
        Element slider{&StatusMerger::setStatusSlider,
                       {{"adr_KNX_status", "a"}, {"statusFactor", factor}, {"statusOffset", offset}}};
        EXPECT_FALSE(isNumber(slider.hears("x", 1).valeur));
        EXPECT_EQ(slider.hears("a", 10).valeur, shown);
    }
}

TEST(StatusMerger, AColourHasAListForEachChannelAndWhiteOnlyWithAFourth)
{
    Element rgb{&StatusMerger::setStatusRGB,
                {{"adr_KNX_status_1", "r,r2"}, {"adr_KNX_status_2", "g"}, {"adr_KNX_status_3", "b"}}};
    Element rgbw{&StatusMerger::setStatusRGB, rgb.param.clone()};
    rgbw.param.set("adr_KNX_status_4", "w");

    EXPECT_EQ(rgb.hears("r", 100)._R, 100);
    EXPECT_FALSE(isNumber(rgb.status._G));
    EXPECT_EQ(rgb.status._W, 0);
    EXPECT_EQ(rgb.hears("g", 20)._G, 20);
    EXPECT_EQ(rgb.hears("b", 30)._B, 30);
    EXPECT_TRUE(rgb.status.missingStatus);
    EXPECT_EQ(rgb.hears("r2", 0)._R, 50);
    EXPECT_FALSE(rgb.status.missingStatus);

    EXPECT_FALSE(isNumber(rgbw.hears("r", 1)._W));
    EXPECT_EQ(rgbw.hears("w", 40)._W, 40);
}

TEST(StatusMerger, TheNavigationVersionDecidesWhichBlindAddressesArePositions)
{
    const Sandbox sandbox;
    for (const auto& [version, position, slat] : {std::tuple{"1.0", 20, 40}, {"2.0", 15, 45}}) {
        Globals.navigation_version = version;
        Element blind{&StatusMerger::setStatusBlind,
                      {{"adr_KNX_status_1", "a,b"}, {"adr_KNX_status_2", "c,d"}, {"adr_KNX_status_3", "null"}}};
        if (Globals.navigationV2())
            blind.param.set("adr_KNX_status_4", "beyond");
        blind.hears("a", 10);
        blind.hears("b", 20);
        EXPECT_TRUE(blind.hears("c", 30).missingStatus);
        EXPECT_EQ(blind.hears("d", 60).Position, position);
        EXPECT_EQ(blind.status.Slat, slat);
        EXPECT_FALSE(blind.status.BlindMove);
    }

    Element plain{&StatusMerger::setStatusBlind, {{"adr_KNX_status", "a"}, {"adr_KNX_status_2", "b"}}};
    EXPECT_EQ(plain.hears("a", 10).Position, 10);
    EXPECT_FALSE(isNumber(plain.hears("b", 10).Slat));
    EXPECT_FALSE(plain.status.missingStatus);
}

TEST(StatusMerger, BlindObjectsCombineTheirStatusWordsInOrder)
{
    Element blinds{&StatusMerger::setStatusBlind, {{"statusType", "Solvaren_GLT-Object"}, {"adr_KNX_status", "a,b"}}};
    EXPECT_FALSE(isNumber(blinds.hearsBlind("a", 50, 0x10).Position));
    EXPECT_TRUE(blinds.status.missingStatus);
    EXPECT_FALSE(blinds.status.BlindMove);

    EXPECT_EQ(blinds.hearsBlind("b", 20, 0).Position, 20);
    EXPECT_EQ(blinds.status.Status, 0);
    EXPECT_TRUE(blinds.status.BlindMove);
    EXPECT_FALSE(blinds.status.missingStatus);

    blinds.hearsBlind("a", 40, 0x1008);
    EXPECT_EQ(blinds.hearsBlind("b", 20, 0x0388).Status, 0x108);
    EXPECT_EQ(blinds.status.Slat, 15);
    EXPECT_FALSE(blinds.status.BlindMove);
    EXPECT_EQ(blinds.hearsBlind("unlisted", 90, 8).Position, 50);
}

TEST(StatusMerger, ARoomControllerChangesOneFieldForEachKey)
{
    Element ac{&StatusMerger::setStatusAC, {{"as_KNX_status_3", "0"}}};
    for (int key = 1; key <= 6; ++key)
        ac.param.set(QString("adr_KNX_status_%1").arg(key), QString::number(key));
    for (const int key : {2, 4, 5, 6})
        ac.hears(QString::number(key), 10 + key);
    const DecodedValue coolingAtNight = DPT_KNX::fromKNX(u"04", u"HVAC_Status");

    EXPECT_EQ(ac.hears("1", coolingAtNight).HVACMode, HvacMode::Night);
    EXPECT_EQ(ac.status.ac_mode, AcMode::heating);
    EXPECT_EQ(ac.hears("3", 0).ac_mode, AcMode::cooling);
    EXPECT_EQ(ac.hears("3", 1).ac_mode, AcMode::heating);
    ac.param.set("version", "V2.0");
    EXPECT_EQ(ac.hears("1", coolingAtNight).ac_mode, AcMode::cooling);
    EXPECT_EQ(ac.hears("1", 0x21).ac_mode, AcMode::heating);

    const ControlStatus& status = ac.status;
    EXPECT_EQ(std::tie(status.Setpoint, status.SetpointStandby, status.SetpointComfort, status.SetpointNight),
              std::tuple(12, 14, 15, 16));
}

TEST(StatusMerger, VentilationKeepsItsSpeedOnAnyOtherValue)
{
    Element fan{&StatusMerger::setStatusVentil, {{"adr_KNX_status_1", "a"}}};
    EXPECT_EQ(fan.hears("a", 0).VentilMode, "Off");
    EXPECT_EQ(fan.hears("a", 3).VentilMode, "3");
    for (const double other : {4.0, 1.5, NaN})
        EXPECT_EQ(fan.hears("a", other).VentilMode, "3");
    EXPECT_EQ(fan.hears("b", 1).VentilMode, "3");
}

TEST(StatusMerger, ABasicReportChangesOnlyTheListsThatHoldIt)
{
    Element info{&StatusMerger::setStatusBasic,
                 {{"adr_KNX_status", "a"}, {"DPT_KNX_status", "20.102"}, {"adr_KNX_status_2", "b,c"}}};
    info.status.values = {0, 0};

    EXPECT_EQ(info.hears("a", DPT_KNX::fromKNX(u"01", u"20.102")).value_1(), 1);
    EXPECT_FALSE(isNumber(info.status.value_2()));
    EXPECT_EQ(info.status.HVACMode, HvacMode::Comfort);
    EXPECT_FALSE(info.status.missingStatus);
    EXPECT_EQ(info.param.text("DPT_KNX_status_1"), "20.102");

    EXPECT_TRUE(info.hears("b", 4).missingStatus);
    EXPECT_EQ(info.hears("c", 8).values, (std::vector<double>{1, 6}));
    EXPECT_FALSE(info.status.HVACMode);
}

TEST(StatusMerger, AnIconIsOnWhileAnyAddressReportsItsActiveValue)
{
    Element icon{&StatusMerger::setStatusStIcon,
                 {{"adr_KNX_status", "a,b,c"}, {"DPT_KNX_status", "5"}, {"as_KNX_status", "1.0,2"}}};
    EXPECT_FALSE(icon.hears("b", 1).etat);
    EXPECT_TRUE(icon.hears("a", 1).etat);
    EXPECT_EQ(icon.hears("c", 2).st, (std::vector{true, false, true}));
    EXPECT_TRUE(icon.hears("a", 0).etat);
    EXPECT_FALSE(icon.hears("c", 0).etat);

    for (const auto& [meaning, bits] : {std::pair{"security", 0x80},
                                        {"defekt", 0x1800},
                                        {"bedienung", 0x600},
                                        {"automatiksperre", 0x100},
                                        {"?", 0}}) {
        Element blinds{&StatusMerger::setStatusStIcon,
                       {{"statusType", "Solvaren_GLT-Object"}, {"as_KNX_status", meaning}, {"adr_KNX_status_1", "a"}}};
        for (int bit = 1; bit <= 0x8000; bit <<= 1) {
            blinds.hearsBlind("a", 0, bit);
            EXPECT_EQ(blinds.hearsBlind("b", 0, 0).etat, (bit & bits) != 0) << meaning << ' ' << bit;
        }
    }
}

TEST(StatusMerger, OrdinaryAddressesBlockAloneAndBlindObjectsOnlyTogether)
{
    for (const auto merge :
         {&StatusMerger::setStatusBasic, &StatusMerger::setStatusLight, &StatusMerger::setStatusSlider,
          &StatusMerger::setStatusRGB, &StatusMerger::setStatusBlind, &StatusMerger::setStatusAC,
          &StatusMerger::setStatusVentil, &StatusMerger::setStatusBtnCmd}) {
        Element element{merge,
                        {{"adr_KNX_blocking", "wind,never,blind1,blind2"},
                         {"DPT_KNX_blocking", "1.001,1.001,Solvaren_GLT-Object"},
                         {"as_KNX_blocking", "1,1.0,384"}}};
        EXPECT_FALSE(element.hears("never", 1).inactif);
        EXPECT_TRUE(element.hears("wind", 1).inactif);
        EXPECT_TRUE(element.hears("other", 0).inactif);
        EXPECT_FALSE(element.hears("wind", 0).inactif);
        EXPECT_FALSE(element.hearsBlind("blind1", 0, 0x80).inactif);
        EXPECT_TRUE(element.hearsBlind("blind2", 0, 0x100).inactif);
        EXPECT_FALSE(element.hearsBlind("blind1", 0, 0x7F).inactif);

        Element unconfigured{merge, {{"adr_KNX_blocking", "wind"}, {"as_KNX_blocking", "1"}}};
        EXPECT_FALSE(unconfigured.hears("wind", 1).inactif);
    }
}

} // namespace
} // namespace lumo
