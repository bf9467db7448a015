/*
 * Reports values to display controls and checks the text, pictogram and colour they show. A test
 * builds a control from its keys, reports on its addresses and reads the screen back with shown(),
 * which joins the visible texts, and symbol(), which takes the number of the first pictogram. The
 * kinds differ in the keys they obey, in how they shorten a number and in what they do with a
 * value they do not know.
 */
#include "WithPanel.h"
#include "controls/displays/ValueDisplay.h"
#include "controls/displays/myStIcon.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

using box::Params;
using testing::ElementsAre;

const box::Point first{"3/0/1", "14.000"};
const box::Point second{"3/0/2", "5.010"};
const box::Point third{"3/0/3", "5.010"};

class Display : public WithPanel {
protected:
    QString shown() { return driver.texts().join(' '); }
    int symbol() { return pictogramNumber(driver.first<mySymbol>().pictogram()); }
};

TEST_F(Display, ShowsAReportedNumberInTheMannerOfItsKind)
{
    const box::Point count{"3/0/4", "13.001"};
    // Value_1 cuts at its precision, 2146 * 0.01 = 21.46 to 21.4, and ignores factor; Aux takes
    // factor instead of statusFactor and rounds, 216 * 0.1 = 21.6 to 22. A statusFactor that is no
    // number counts as 1, and one that makes the result overflow gives three dashes. Aux also
    // keeps its own caption in spite of txt, and Ventilation_Speed shows no decimals in spite of
    // its precision.
    const struct {
        const char* type;
        Params keys;
        double reported;
        const char* shown;
    } cases[] = {
        {"Value_1", {{"txt", "on"}, {"unit", "°C"}, {"precision", 0.1}, {"statusFactor", 0.01}}, 2146, "on 21.4 °C"},
        {"Value_1", {{"precision", 0.001}, {"statusOffset", -0.5}, {"unit", nullptr}}, 2, "1.500"},
        {"Value_1", {{"statusFactor", "much"}, {"factor", 2}}, 1234567, "1'234'567"},
        {"Value_1", {{"statusFactor", "1e308"}}, 100, "---"},
        {"Aux", {{"factor", 0.1}, {"statusFactor", 5}, {"txt", "unread"}}, 216, "Aux 22"},
        {"Aux", {{"precision", 0.01}, {"unit", "V"}}, -3, "Aux -3.00 V"},
        {"Valve", {{"factor", 0.5}, {"unit", "%"}}, 81, "41 %"},
        {"Ventilation_Speed", {{"txt", "Fan"}, {"unit", "rpm"}, {"precision", 0.1}}, 1240, "Fan 1'240 rpm"},
    };
    for (const auto& each : cases) {
        build("infoGroup", each.type, shows(count) + each.keys);
        report(count, each.reported);
        EXPECT_EQ(shown(), each.shown);
        EXPECT_EQ(driver.stalePixels(), 0);
    }
}

TEST_F(Display, ALongValueAndItsUnitStayOnTheCardAndApart)
{
    auto& display = build("infoGroup", "Valve",
                          shows(first) + Params{{"unit", "m³/h"}, {"defaultSymbol", 77}, {"precision", 0.01}});
    report(first, 123456);
    const Text& value = driver.first<Text>(display.part("mcValeur"));
    const Text& unit = driver.first<Text>(display.part("mcUnit"));
    const QRectF card = display.part("mcFond")->bounds();
    // From left to right come card edge, pictogram, value, unit and card edge. value.x() is the
    // middle of its text, hence the half widths, while unit.x() is the left edge.
    EXPECT_FALSE(value.elided());
    EXPECT_GT(display.part("mcSymbol")->bounds().left(), card.left());
    EXPECT_LT(display.part("mcSymbol")->bounds().right(), value.x() - value.textWidth() / 2);
    EXPECT_LT(value.x() + value.textWidth() / 2, unit.x());
    EXPECT_LT(unit.x() + unit.textWidth(), card.right());
}

TEST_F(Display, ChoosesATranslatedTextOrAPictogramByTheValue)
{
    // The choices are read up to the first missing number: without value_3, value_4 is not reached
    // and 0.5 shows three dashes.
    const Params choices =
        shows(first) + Params{{"value_1", 0},   {"txt_1", "closed"}, {"value_2", 1},          {"txt_2", "open"},
                              {"symbol_2", 38}, {"value_4", 0.5},    {"txt_4", "after a gap"}};
    Globals.setLang("de");
    build("infoGroup", "Value_2", choices);
    // Value_2 shows the words and myInfo_Value_3 the pictogram for the same choices, so each row
    // checks both.
    driver.place<myInfo_Value_3>({100, 100}).setParam(node("", choices)->param, {});
    // There is no translation for closed, so it stays as it is. A choice without a symbol and a
    // value without a choice both show pictogram 1.
    for (const auto& [value, text, picture] : {std::tuple(0.0, "closed", 1), {1, "Öffnen", 38}, {0.5, "---", 1}}) {
        report(first, value);
        EXPECT_EQ(shown(), text);
        EXPECT_EQ(symbol(), picture);
    }

    // txt_default takes the place of the dashes for a value outside the choices, and is translated
    // too.
    build("infoGroup", "Value_2", choices + Params{{"txt_default", "off"}});
    report(first, 9);
    EXPECT_EQ(shown(), "AUS");
}

TEST_F(Display, TheValveTellsHeatingFromCoolingInBothVersions)
{
    const Params lists = box::showsEach({first, second, third});
    build("infoGroup", "Valve", lists + Params{{"as_cooling", 1}, {"defaultSymbol", 77}});
    report(first, 33);
    // Until the second address reports, the pictogram is that of defaultSymbol.
    EXPECT_EQ(std::pair(shown(), symbol()), std::pair(QString("33"), 77));
    report(second, 1);
    // 1 equals as_cooling and gives 73; 20 does not and gives 74.
    EXPECT_EQ(symbol(), 73);
    report(second, 20);
    EXPECT_EQ(symbol(), 74);

    report(third, 30);
    // In version V2.0 the first address carries the mode. With std the second address is shown for
    // 33 and the third for 1; with common the second is shown for 1 too, and the pictogram still
    // tells the mode.
    for (const auto& [wiring, mode, text, picture] :
         {std::tuple("std", 33, "20", 74), {"std", 1, "30", 73}, {"common", 1, "20", 73}}) {
        build("infoGroup", "Valve", lists + Params{{"version", "V2.0"}, {"cmd_HC", wiring}});
        report(first, mode);
        EXPECT_EQ(std::pair(shown(), symbol()), std::pair(QString(text), picture)) << wiring << mode;
    }
}

TEST_F(Display, ShowsTheOperatingModeAndTheStageOfAFan)
{
    const box::Point mode{"3/0/5", "20.102"};
    build("infoGroup", "HVAC_Mode", box::showsEach({mode, second}));
    // The pictograms are listed by mode, counted from 0; 5 is none it knows and falls back to
    // pictogram 1.
    for (int code = 0; const int picture : {85, 32, 31, 33, 34, 1}) {
        report(mode, code++);
        EXPECT_EQ(symbol(), picture);
    }
    // A report that carries no mode forgets the last one.
    report(mode, 3);
    report(second, 1);
    EXPECT_EQ(symbol(), 1);

    build("infoGroup", "Ventilation_Mode", box::showsEach({second}));
    // 7 is not a stage it knows, so the text of the stage before, 2, stays.
    for (const auto& [stage, text] : {std::pair(0, "Off"), {2, "2"}, {7, "2"}}) {
        report(second, stage);
        EXPECT_EQ(shown(), text);
    }
}

TEST_F(Display, TheStatusIconIsRedWhileItsAddressReportsTheActiveValue)
{
    // as_KNX_status gives the value that counts as active: 3 turns the rim red, while 1, or no
    // report yet, leaves it grey.
    build("iconGroup", "stIcon", shows(second) + Params{{"as_KNX_status", 3}, {"symbol", 78}});
    const QPointF rim = middle + QPointF(-18, 0);
    EXPECT_EQ(symbol(), 78);
    EXPECT_EQ(driver.pixel(rim), codeCouleur.gris_2);
    report(second, 3);
    EXPECT_EQ(driver.pixel(rim), codeCouleur.c_rouge);
    report(second, 1);
    EXPECT_EQ(driver.pixel(rim), codeCouleur.gris_2);
}

TEST_F(Display, ALabelIsNotTranslatedAndLetsPressesThrough)
{
    Globals.setLang("de");
    // The label comes after the button in the list and still lets the tap 120 to the right of its
    // centre through. Translated into German, its ON would read EIN.
    open({node("btnSimple", {}, {node("56x36", writes(second, 1) + Params{{"x", 120}})}),
          node("txtGroup", {}, {node("1", {{"txt", "ON"}})})});
    EXPECT_EQ(shown(), "ON");
    driver.tap(middle + QPointF(120, 0));
    EXPECT_THAT(newWrites(), ElementsAre("SE 3/0/2=01"));
}

} // namespace
} // namespace lumo
