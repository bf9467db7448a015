#pragma once

#include <QString>

#include <cmath>
#include <limits>
#include <optional>

/// Every conversion between texts, reals and integers. All ignore the locale and are safe on NaN and infinity.
namespace lumo {

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

/// A decimal text (or "0x" and hexadecimal digits) as its number. Blanks around it do not count, the empty text is 0,
/// and anything else ("null", "12abc", "Infinity") is NaN.
double toNumber(QStringView text);

/// The whole number that a text spells ("7", " 7", "7.0"); nothing for any other text, the empty one included.
std::optional<qint64> wholeNumber(QStringView text);

/// The leading hexadecimal digits of a text as a number; NaN when there is none.
double hexToNumber(QStringView text);

/// The shortest decimal text that reads back as the same number, never with an exponent.
/// "NaN", "Infinity" and "-Infinity" stand for what is no finite number.
QString numberText(double value);

/// The nearest whole number, halves upwards: 2.5 gives 3 and -2.5 gives -2.
double roundHalfUp(double value);

/// Cut towards zero and held within the range of the result; NaN gives 0.
int truncateToInt(double value);
qint64 truncateToInt64(double value);

inline int roundToInt(double value)
{
    return truncateToInt(roundHalfUp(value));
}

inline bool isNumber(double value)
{
    return !std::isnan(value);
}

inline double numberOr(double value, double fallback)
{
    return isNumber(value) ? value : fallback;
}

/// A whole number with a leading zero below ten.
QString twoDigits(int value);

} // namespace lumo
