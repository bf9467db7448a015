#include "connections/codec/DPT_KNX.h"
#include "connections/codec/TypeTable.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace lumo {
namespace {

using Encoded = std::optional<QString>;
using Rule = std::function<Encoded(const WriteRecord&)>;

/// The lowest digits of a number, which for a negative one are those of its two's complement.
QString hex(qint64 number, int digits)
{
    return QString::number(static_cast<quint64>(number), 16).toUpper().rightJustified(digits, u'0').right(digits);
}

qint64 clamped(double value, qint64 lowest, qint64 highest)
{
    return std::clamp(truncateToInt64(value), lowest, highest);
}

QString unsignedHex(double value, int digits)
{
    return hex(clamped(value, 0, (1ll << 4 * digits) - 1), digits);
}

/// `value` in the units of the bus. 0.29 × 100 is 28.999999999999996 in binary, which must not be cut to 28.
double inUnits(double value, double factor, double divisor)
{
    const double units = value * factor / divisor;
    const double whole = roundHalfUp(units);
    return std::abs(units - whole) < 1e-9 ? whole : units;
}

/// A rule that needs `valeur` and nothing else.
Rule ofText(std::function<Encoded(const QString&)> encode)
{
    return [encode = std::move(encode)](const WriteRecord& record) {
        return record.valeur ? encode(*record.valeur) : std::nullopt;
    };
}

Rule ofNumber(std::function<QString(double)> encode)
{
    return ofText([encode = std::move(encode)](const QString& text) { return encode(numberOr(toNumber(text), 0)); });
}

Rule unsignedOf(int digits, double factor = 1, double divisor = 1)
{
    return ofNumber([=](double value) { return unsignedHex(inUnits(value, factor, divisor), digits); });
}

Rule signedOf(int digits, double factor = 1)
{
    const qint64 highest = std::numeric_limits<qint64>::max() >> (64 - 4 * digits);
    return ofNumber(
        [=](double value) { return hex(clamped(inUnits(value, factor, 1), -highest - 1, highest), digits); });
}

Rule byteUpTo(int highest)
{
    return ofNumber([=](double value) { return hex(clamped(value, 0, highest), 2); });
}

Encoded unchanged(const QString& text)
{
    return text.isEmpty() ? Encoded() : text;
}

/// Characters beyond ISO 8859-1 become question marks.
QString octets(const QString& text, int count)
{
    return QString::fromLatin1(text.toLatin1().leftJustified(count, '\0', true).toHex().toUpper());
}

Encoded character(const QString& text)
{
    return text.isEmpty() ? Encoded() : octets(text, 1);
}

/// The exponent is 3 (steps of 0.08), and larger only for values that need it.
QString shortFloat(double value)
{
    const auto mantissaAt = [value](int exponent) { return std::floor(inUnits(value, 100, 1 << exponent)); };
    int exponent = 3;
    while (exponent < 15 && (mantissaAt(exponent) < -2048 || mantissaAt(exponent) > 2047))
        ++exponent;
    const qint64 mantissa = clamped(mantissaAt(exponent), -2048, 2047);
    return hex((mantissa < 0 ? 0x8000 : 0) | exponent << 11 | (mantissa & 2047), 4);
}

/// The one type that does not truncate, and so has room for a text that is no number: it goes as NaN.
QString singleFloat(const QString& text)
{
    constexpr double largest = std::numeric_limits<float>::max();
    const double value = toNumber(text);
    const float single = isNumber(value) ? static_cast<float>(std::clamp(value, -largest, largest))
                                         : std::numeric_limits<float>::quiet_NaN();
    return hex(std::bit_cast<quint32>(single), 8);
}

Encoded hvacMode(const WriteRecord& record)
{
    if (record.HVACMode)
        return hex(static_cast<int>(*record.HVACMode), 2);
    if (!record.valeur)
        return {};
    return unsignedHex(numberOr(toNumber(*record.valeur), static_cast<int>(hvacModeNamed(*record.valeur))), 2);
}

// The fields of the two blind commands are added up. One that is missing makes the sum NaN, and nothing is written;
// only the flags, the priority and the free parameters may be left out.

double numberOf(const WriteRecord& record)
{
    return record.valeur ? numberOr(toNumber(*record.valeur), 0) : NaN;
}

double percentOctet(const WriteRecord& record)
{
    return std::clamp(std::trunc(inUnits(numberOf(record), 255, 100)), 0.0, 255.0);
}

double sectorCode(const QString& Sektor)
{
    const QStringList ends = Sektor.split(QStringLiteral(".."));
    if (ends.contains(QString()))
        return NaN;
    return ends.size() == 1 ? 2 * toNumber(ends[0]) - 1 : 2 * (toNumber(ends[1]) - toNumber(ends[0]));
}

double freeParameters(const WriteRecord& record)
{
    return numberOr(record.P2, 0) + numberOr(record.P3, 0) * 0x1p8 + numberOr(record.P4, 0) * 0x1p16;
}

double driveParameters(const WriteRecord& record)
{
    switch (truncateToInt(record.Funktion)) {
    case 3:
        return record.BP;
    case 5:
    case 6:
        return record.DT;
    case 7:
        return 0;
    case 8:
        return record.Pos + record.Slat * 0x1p8;
    case 9:
    case 10:
        return percentOctet(record);
    case 11:
        return numberOf(record);
    default:
        return freeParameters(record);
    }
}

/// The upper four octets of a sector command.
double sectorArguments(const WriteRecord& record)
{
    constexpr int drive = 1;
    constexpr int lock = 5;
    if (record.Befehl == drive)
        return record.Funktion + numberOr(record.Priority, 0) * 0x1p5 + driveParameters(record) * 0x1p8;
    if (record.Befehl == lock)
        return record.Funktion + numberOr(record.Automatiksperre, 0) * 0x1p7;
    return numberOr(record.Funktion, 0) + freeParameters(record) * 0x1p8;
}

Encoded sectorCommand(const WriteRecord& record)
{
    const double sum = sectorCode(record.Sektor) + record.Befehl * 0x1p10 + sectorArguments(record) * 0x1p16;
    if (!isNumber(sum))
        return {};
    const QString highestFirst = unsignedHex(sum, 12);
    QString lowestFirst;
    for (qsizetype i = 0; i < highestFirst.size(); i += 2)
        lowestFirst.prepend(highestFirst.sliced(i, 2));
    return lowestFirst;
}

double blindArguments(const WriteRecord& record)
{
    switch (truncateToInt(record.Funktion)) {
    case 10:
    case 11:
        return percentOctet(record) * 0x1p8;
    case 8:
    case 9:
    case 12:
        return record.Arg1 * 0x1p8 + numberOr(record.Arg2, 0);
    default:
        return 0;
    }
}

Encoded blindCommand(const WriteRecord& record)
{
    const double sum =
        (numberOr(record.OT, 0) * 0x1p7 + record.BT) * 0x1p24 + record.Funktion * 0x1p16 + blindArguments(record);
    return isNumber(sum) ? unsignedHex(sum, 8) : Encoded();
}

const TypeTable<Rule>& rules()
{
    static const TypeTable<Rule> table = {
        {u"1", ofText(unchanged)},
        {u"2", ofText(unchanged)},
        {u"3", ofText(unchanged)},
        {u"4", ofText(character)},
        {u"5", unsignedOf(2)},
        {u"5.001", unsignedOf(2, 255, 100)},
        {u"5.003", unsignedOf(2, 255, 360)},
        {u"6", signedOf(2)},
        {u"6.020", unsignedOf(2)},
        {u"7", unsignedOf(4)},
        {u"7.003", unsignedOf(4, 100)},
        {u"7.004", unsignedOf(4, 10)},
        {u"8", signedOf(4)},
        {u"8.003", signedOf(4, 100)},
        {u"8.004", signedOf(4, 10)},
        {u"8.010", signedOf(4, 100)},
        {u"9", ofNumber(shortFloat)},
        {u"10", unsignedOf(6)},
        {u"11", unsignedOf(6)},
        {u"12", unsignedOf(8)},
        {u"13", signedOf(8)},
        {u"14", ofText(singleFloat)},
        {u"15", unsignedOf(8)},
        {u"16", ofText([](const QString& text) { return octets(text, 14); })},
        {u"17", byteUpTo(63)},
        {u"18", byteUpTo(128 + 63)},
        {u"20.102", hvacMode},
        {u"29", signedOf(16)},
        {u"232", unsignedOf(6)},
        {u"251", unsignedOf(12)},
        {DPT_KNX::sectorCommand, sectorCommand},
        {DPT_KNX::blindCommand, blindCommand},
    };
    return table;
}

} // namespace

std::optional<QString> DPT_KNX::toKNX(const WriteRecord& record, QStringView DPT)
{
    const Rule* rule = ruleFor(rules(), DPT);
    return rule ? (*rule)(record) : std::nullopt;
}

} // namespace lumo
