/*
 * Defines the family of value displays as pairs of functions: one gives the content before the
 * first report, the other turns a reported status into content. A report function fills in only
 * what changes, and the fields it leaves empty keep what the display already shows. The first
 * function must name each field that the report function may later fill, since it decides which
 * parts exist.
 */
#include "controls/displays/DisplayKinds.h"

#include "connections/ParamLists.h"
#include "controls/HvacPictogram.h"
#include "controls/ShownNumber.h"
#include "shell/services/Txt.h"

namespace lumo {
namespace {

constexpr double noSymbol = pictogramNumber(Pictogram::Empty);

double setting(const ControlParams& param, const char* key, double fallback)
{
    return numberOr(param.number(key), fallback);
}

QString scaled(double value, const ControlParams& param)
{
    return shownNumber(value * setting(param, "factor", 1), setting(param, "precision", 1));
}

/// The key that goes with the first of `value_1`, `value_2`, ... that spells the reported value.
std::optional<QString> chosenKey(const QString& key, const ControlParams& param, const ControlStatus& status)
{
    // The comparison is between texts, so a parameter must be spelled as numberText() spells the
    // number. The first match wins and the first missing number ends the search: without
    // `value_3`, `value_4` is not reached.
    const QString reported = numberText(status.value_1());
    for (int i = 1; param.has(numberedKey("value", i)); ++i) {
        if (param.text(numberedKey("value", i)) == reported)
            return numberedKey(key, i);
    }
    return {};
}

DisplayContent labelledQuantity(const ControlParams& param)
{
    return {.label = param.label("txt"), .value = noValue, .unit = param.label("unit")};
}

DisplayContent bareSymbol(const ControlParams&)
{
    return {.symbol = noSymbol};
}

DisplayContent measurement(const ControlParams& param, const ControlStatus& status)
{
    // The factor applies before the offset: 50 with factor 2 and offset -10 shows 90.
    const double value = status.value_1() * setting(param, "statusFactor", 1) + setting(param, "statusOffset", 0);
    return {.value = shownNumber(value, setting(param, "precision", 0))};
}

DisplayContent chosenText(const ControlParams& param, const ControlStatus& status)
{
    const auto key = chosenKey("txt", param, status);
    // A missing default reads as "null" here, so it is treated like one that says so.
    if (!key && param.text("txt_default", "null") == "null")
        return {.value = noValue};
    return {.value = Txt.testText(param.label(key.value_or("txt_default")))};
}

DisplayContent chosenSymbol(const ControlParams& param, const ControlStatus& status)
{
    const auto key = chosenKey("symbol", param, status);
    // Without a match the empty pictogram is named outright, since a field left out would keep the
    // former sign.
    return {.symbol = key ? param.number(*key) : noSymbol};
}

DisplayContent valveOpening(const ControlParams& param, const ControlStatus& status)
{
    const auto symbolOf = [](bool cooling) {
        return pictogramNumber(cooling ? Pictogram::Cooling : Pictogram::Heating);
    };
    if (param.text("version") == "V2.0") {
        constexpr qint64 heatingBit = 32;
        // A clear bit means cooling: 33 has the 32 in it and is heating, 1 has not. Only cooling
        // with `std` takes the third status value; the rest take the second.
        const bool cooling = !(truncateToInt64(status.value_1()) & heatingBit);
        const bool coolingValve = cooling && param.text("cmd_HC") == "std";
        return {.value = scaled(status.value(coolingValve ? 3 : 2), param), .symbol = symbolOf(cooling)};
    }
    DisplayContent content{.value = scaled(status.value_1(), param)};
    // Without a second number the symbol is left out and the one on display stays.
    if (isNumber(status.value_2()))
        content.symbol = symbolOf(numberText(status.value_2()) == param.text("as_cooling"));
    return content;
}

DisplayContent modeSymbol(const ControlParams&, const ControlStatus& status)
{
    return {.symbol = pictogramNumber(hvacPictogram(status.HVACMode))};
}

} // namespace

namespace DisplayKinds {

const DisplayKind Value_1{"Value_1", labelledQuantity, measurement};
const DisplayKind Value_2{"Value_2", [](auto&) { return DisplayContent{.value = noValue}; }, chosenText};
const DisplayKind Value_3{"Value_3", bareSymbol, chosenSymbol};
const DisplayKind HVAC_Mode{"HVAC_Mode", bareSymbol, modeSymbol};

const DisplayKind Aux{
    "Aux",
    [](auto& param) { return DisplayContent{.label = "Aux", .value = noValue, .unit = param.label("unit")}; },
    [](auto& param, auto& status) { return DisplayContent{.value = scaled(status.value_1(), param)}; },
};

const DisplayKind Valve{
    "Valve",
    [](auto& param) {
        // The fallback to noSymbol makes the part exist even without a `defaultSymbol`, and
        // valveOpening() needs it.
        return DisplayContent{
            .value = noValue, .unit = param.label("unit"), .symbol = setting(param, "defaultSymbol", noSymbol)};
    },
    valveOpening,
};

const DisplayKind Ventil_Mode{
    "Ventilation_Mode",
    [](auto& param) { return DisplayContent{.label = param.label("txt"), .value = noValue}; },
    [](auto&, auto& status) { return DisplayContent{.value = status.VentilMode}; },
    true,
};

const DisplayKind Ventil_Speed{
    "Ventilation_Speed",
    labelledQuantity,
    [](auto&, auto& status) { return DisplayContent{.value = shownNumber(status.value_1())}; },
};

} // namespace DisplayKinds

} // namespace lumo
