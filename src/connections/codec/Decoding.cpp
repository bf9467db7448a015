#include "connections/codec/DPT_KNX.h"
#include "connections/codec/TypeTable.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace lumo {
namespace {

/// The number that a raw text begins with. Whatever is read from it is NaN when there is none.
class Raw {
public:
    explicit Raw(QStringView rawText) : text(rawText)
    {
        qsizetype digits = 0;
        for (; digits < text.size() && isNumber(hexToNumber(text.sliced(digits, 1))); ++digits)
            word = word << 4 | truncateToInt(hexToNumber(text.sliced(digits, 1)));
        number = digits > 0 && digits <= 16 ? static_cast<double>(word) : hexToNumber(text);
    }

    double ifReadable(double value) const { return isNumber(number) ? value : NaN; }
    double bits(int lowest, int highest) const
    {
        return ifReadable(static_cast<double>(word >> lowest & ~0ull >> (63 - highest + lowest)));
    }
    /// As the two's complement of a type that holds `span` different values.
    double withSign(double span) const { return number >= span / 2 ? number - span : number; }

    QStringView text;
    quint64 word = 0; ///< The lowest 64 bits, exactly.
    double number;
};

using Rule = std::function<void(const Raw&, DecodedValue&)>;
using V = DecodedValue;

struct BitField {
    V::Field V::*field;
    int lowest;
    int highest = lowest;
};

Rule fields(std::vector<BitField> layout)
{
    return [layout = std::move(layout)](const Raw& raw, V& value) {
        for (const auto& [field, lowest, highest] : layout)
            value.*field = raw.bits(lowest, highest);
    };
}

template <class Read>
Rule valeur(Read read)
{
    return [read](const Raw& raw, V& value) { value.valeur = read(raw); };
}

Rule scaled(double factor = 1, double divisor = 1)
{
    return valeur([=](const Raw& raw) { return raw.number * factor / divisor; });
}

Rule withSign(double span, double divisor = 1)
{
    return valeur([=](const Raw& raw) { return raw.withSign(span) / divisor; });
}

Rule lowBits(int count)
{
    return valeur([=](const Raw& raw) { return raw.bits(0, count - 1); });
}

/// The whole word as the machine type that it is the image of.
template <class Type, class Word>
Rule imageOf()
{
    return valeur([](const Raw& raw) {
        return raw.ifReadable(static_cast<double>(std::bit_cast<Type>(static_cast<Word>(raw.word))));
    });
}

double decimal(const Raw& raw)
{
    return raw.ifReadable(toNumber(raw.text));
}

double shortFloat(const Raw& raw)
{
    const double mantissa = raw.bits(0, 10) - 2048 * raw.bits(15, 15);
    // Dividing gives the real nearest to the decimal; a product with 0.01 may fall short, and displays cut digits.
    return mantissa * std::exp2(raw.bits(11, 14)) / 100;
}

QString character(const Raw& raw)
{
    return isNumber(raw.number) ? QString(QChar(static_cast<char16_t>(raw.word))) : QString();
}

/// One character for each pair of digits; a pair that cannot be read counts as zero.
QString octets(QStringView text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); i += 2)
        result += QChar(truncateToInt(hexToNumber(text.mid(i, 2))));
    return result;
}

QString fixedText(const Raw& raw)
{
    return octets(raw.text.left(28)).remove(QChar::Null);
}

QString freeText(const Raw& raw)
{
    return octets(raw.text).remove(QChar::Null);
}

QStringList terminatedText(const Raw& raw)
{
    return octets(raw.text).section(QChar::Null, 0, 0).split(QString(), Qt::SkipEmptyParts);
}

void forcedControl(const Raw& raw, V& value)
{
    value.control = raw.bits(0, 0);
    value.valeur = raw.bits(1, 1);
}

void setMode(const Raw& raw, V& value, int code)
{
    value.valeur = raw.number;
    value.HVACMode =
        isNumber(raw.number) ? std::min(static_cast<HvacMode>(code), HvacMode::reserved) : HvacMode::reserved;
}

void modeByCode(const Raw& raw, V& value)
{
    setMode(raw, value, static_cast<int>(raw.word & 15));
}

void modeByHighestFlag(const Raw& raw, V& value)
{
    setMode(raw, value, static_cast<int>(std::bit_width(raw.word & 15)));
}

void blindObject(const Raw& raw, V& value)
{
    value.Position = raw.bits(24, 31) * 100 / 255;
    value.Slat = raw.bits(16, 23) * 100 / 255;
    value.Status = raw.bits(0, 15);
}

const TypeTable<Rule>& rules()
{
    // clang-format off
    static const TypeTable<Rule> table = {
        {u"1", valeur(decimal)},
        {u"2", forcedControl},
        {u"3", fields({{&V::c, 0, 2}, {&V::StepCode, 3}})},
        {u"4", valeur(character)},
        {u"5", scaled()},
        {u"5.001", scaled(100, 255)},
        {u"5.003", scaled(360, 255)},
        {u"6", withSign(0x100)},
        {u"6.020", fields({{&V::v1, 7}, {&V::v2, 6}, {&V::v3, 5}, {&V::v4, 4}, {&V::v5, 3}, {&V::v6, 0, 2}})},
        {u"7", scaled()},
        {u"7.003", scaled(1, 100)},
        {u"7.004", scaled(1, 10)},
        {u"8", withSign(0x10000)},
        {u"8.003", withSign(0x10000, 100)},
        {u"8.004", withSign(0x10000, 10)},
        {u"8.010", withSign(0x10000, 100)},
        {u"9", valeur(shortFloat)},
        {u"10", fields({{&V::Day, 21, 23}, {&V::Hour, 16, 20}, {&V::Minutes, 8, 13}, {&V::Seconds, 0, 5}})},
        {u"11", fields({{&V::Day, 16, 20}, {&V::Month, 8, 11}, {&V::Year, 0, 6}})},
        {u"12", scaled()},
        {u"13", imageOf<qint32, quint32>()},
        {u"14", imageOf<float, quint32>()},
        {u"15", fields({{&V::v1, 28, 31}, {&V::v2, 24, 27}, {&V::v3, 20, 23}, {&V::v4, 16, 19}, {&V::v5, 12, 15},
                        {&V::v6, 8, 11}, {&V::v7, 0, 3}, {&V::v8, 7}, {&V::v9, 6}, {&V::v10, 5}, {&V::v11, 4}})},
        {u"16", valeur(fixedText)},
        {u"17", lowBits(6)},
        {u"18", fields({{&V::v1, 7}, {&V::v2, 0, 5}})},
        {u"19", fields({{&V::Year, 56, 63}, {&V::Month, 48, 51}, {&V::DayOfMonth, 40, 44}, {&V::DayOfWeek, 37, 39},
                        {&V::HourOfDay, 32, 36}, {&V::Minutes, 24, 29}, {&V::Seconds, 16, 21}, {&V::F, 15},
                        {&V::WD, 14}, {&V::NWD, 13}, {&V::NY, 12}, {&V::ND, 11}, {&V::NDoW, 10}, {&V::NT, 9},
                        {&V::SUTI, 8}, {&V::CLQ, 7}})},
        {u"20", scaled()},
        {u"20.102", modeByCode},
        {u"21", fields({})},
        {u"21.001", fields({{&V::v1, 4}, {&V::v2, 3}})},
        {u"21.002", fields({{&V::v1, 2}, {&V::v2, 1}, {&V::v3, 0}})},
        {u"23", lowBits(2)},
        {u"24", valeur(terminatedText)},
        {u"26", fields({{&V::v1, 6}, {&V::v2, 0, 5}})},
        {u"29", imageOf<qint64, quint64>()},
        {u"100", valeur(freeText)},
        {u"HVAC_Status", modeByHighestFlag},
        {DPT_KNX::blindStatus, blindObject},
    };
    // clang-format on
    return table;
}

} // namespace

DecodedValue DPT_KNX::fromKNX(std::optional<QStringView> valeur, QStringView DPT)
{
    DecodedValue value;
    if (!valeur || *valeur == u"NaN" || DPT.isEmpty())
        return value;

    const Raw raw(*valeur);
    if (const Rule* rule = ruleFor(rules(), DPT)) {
        (*rule)(raw, value);
    } else {
        value.valeur = raw.number;
        value.txt = valeur->toString();
    }
    return value;
}

} // namespace lumo
