/*
 * Parses decimal and hexadecimal text into doubles and turns doubles into text or integers, with
 * NaN as the sign of a failed parse. Text goes through toNumber, which hands "0x" input to
 * hexToNumber; wholeNumber then filters that result. Both truncations share one saturating
 * template. No state is kept between calls.
 */
#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace lumo {
namespace {

int hexDigit(QChar character)
{
    const char16_t code = character.toLower().unicode();
    if (code >= u'0' && code <= u'9')
        return code - u'0';
    return code >= u'a' && code <= u'f' ? code - u'a' + 10 : -1;
}

template <class Integer>
Integer saturate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    // NaN would fail both comparisons below and reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    // The largest qint64 rounds up to 2^63 as a double, so >= is needed to keep that value from
    // the cast.
    return value >= static_cast<double>(Limits::max()) ? Limits::max() : static_cast<Integer>(value);
}

} // namespace

double toNumber(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        const QStringView digits = text.mid(2);
        // hexToNumber stops quietly at a bad digit, so "0x1g" has to be refused here. A bare "0x"
        // passes the test but still yields NaN.
        return std::ranges::all_of(digits, [](QChar c) { return hexDigit(c) >= 0; }) ? hexToNumber(digits) : NaN;
    }
    // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails.
    if (text.startsWith(u'+') && !text.startsWith(u"+-"))
        text = text.mid(1);

    const QByteArray bytes = text.toLatin1();
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.begin(), bytes.end(), value);
    // from_chars also reads "inf" and "nan", hence the check for a finite value.
    return error == std::errc() && end == bytes.end() && std::isfinite(value) ? value : NaN;
}

std::optional<qint64> wholeNumber(QStringView text)
{
    const double number = text.trimmed().isEmpty() ? NaN : toNumber(text);
    // NaN never equals itself, so blank or unreadable text ends up as nothing.
    return number == std::trunc(number) ? std::optional(truncateToInt64(number)) : std::nullopt;
}

double hexToNumber(QStringView text)
{
    double value = NaN;
    for (const QChar character : text) {
        const int digit = hexDigit(character);
        if (digit < 0)
            break;
        // The first digit replaces the NaN: "1f" goes 1, then 1 * 16 + 15 = 31.
        value = numberOr(value, 0) * 16 + digit;
    }
    return value;
}

QString numberText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero would otherwise come out as "-0".
    if (value == 0)
        return "0";

    std::array<char, 400> digits; // The longest is the smallest real: 324 places after the point.
    const auto result = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed);
    return QString::fromLatin1(digits.data(), result.ptr - digits.data());
}

double roundHalfUp(double value)
{
    // Not floor(value + 0.5): that sum is itself rounded, which lifts 0.49999999999999994 to 1.
    const double below = std::floor(value);
    return value - below >= 0.5 ? below + 1 : below;
}

int truncateToInt(double value)
{
    return saturate<int>(value);
}

qint64 truncateToInt64(double value)
{
    return saturate<qint64>(value);
}

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace lumo
