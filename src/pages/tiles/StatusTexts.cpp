/*
 * Turns decoded status values into the short texts on the tiles.
 */
#include "pages/tiles/StatusTexts.h"

#include "controls/ShownNumber.h"
#include "platform/Numbers.h"
#include "shell/services/Txt.h"

namespace lumo::StatusTexts {
namespace {

bool known(std::initializer_list<DecodedValue::Field> fields)
{
    // A missing field turns into NaN, so one test covers both cases, and the callers may
    // dereference the fields after it.
    return std::ranges::all_of(fields, [](DecodedValue::Field field) { return isNumber(field.value_or(NaN)); });
}

} // namespace

QString onOff(double value, const QString& on, const QString& off)
{
    if (value != 0 && value != 1)
        return noValue;
    return Txt.testText(value == 1 ? on : off);
}

QString measurement(double value, const ControlParams& params)
{
    // A missing factor counts as 1 and a missing offset as 0; 215 with a factor of 0.1 gives 21.5.
    return shownNumber(value * numberOr(params.number("factor"), 1) + numberOr(params.number("offset"), 0),
                       params.number("precision"));
}

QString date(const DecodedValue& value)
{
    if (!known({value.Day, value.Month, value.Year}))
        return noValue;
    // The year comes without its century: 24 is written as 2024.
    return numberText(*value.Day) + u'.' + numberText(*value.Month) + u'.' + numberText(2000 + *value.Year);
}

QString time(const DecodedValue& value)
{
    if (!known({value.Hour, value.Minutes}))
        return noValue;
    return numberText(*value.Hour) + u':' + twoDigits(truncateToInt(*value.Minutes));
}

} // namespace lumo::StatusTexts
