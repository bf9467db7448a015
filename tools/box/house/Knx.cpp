/*
 * Translates between numbers and the hexadecimal text of KNX values. encode() and decode() both
 * look up a layout by type, which gives the width, the number form and the scale, so the two stay
 * inverse apart from rounding and limits.
 */
#include "box/house/Knx.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <cmath>

namespace lumo::box {
namespace {

enum class Form { Unsigned, Signed, Float16, Float32 };

struct Layout {
    int digits = 2;
    Form form = Form::Unsigned;
    // Raw steps for one unit: at 255 steps for 100 percent, 20 percent becomes 51, or "33".
    double stepsPerUnit = 1;
};

Layout layoutOf(const QString& type)
{
    static const QHash<QString, Layout> layouts = {
        {"1", {1}},
        {"2", {1}},
        {"3", {1}},
        {"5.001", {2, Form::Unsigned, 255.0 / 100}},
        {"5.003", {2, Form::Unsigned, 255.0 / 360}},
        {"6", {2, Form::Signed}},
        {"6.020", {2}},
        {"7", {4}},
        {"7.003", {4, Form::Unsigned, 100}},
        {"7.004", {4, Form::Unsigned, 10}},
        {"8", {4, Form::Signed}},
        {"8.003", {4, Form::Signed, 100}},
        {"8.004", {4, Form::Signed, 10}},
        {"8.010", {4, Form::Signed, 100}},
        {"9", {4, Form::Float16}},
        {"10", {6}},
        {"11", {6}},
        {"12", {8}},
        {"13", {8, Form::Signed}},
        {"14", {8, Form::Float32}},
        {"15", {8}},
        {"23", {1}},
        {"232", {6}},
        {"251", {12}},
        {"Solvaren_GLT-Cmd", {8}},
        {"Solvaren_GLT-Object", {8}},
        {"SolvarenObject_6bytes", {12}},
    };
    // An exact entry wins over the main number: "7.003" has its own scale, while "7.001" falls
    // back to "7". Unlisted numbers such as "5.010" get the default of two unsigned digits.
    return layouts.value(type, layouts.value(type.section('.', 0, 0)));
}

qint64 nearest(double value, qint64 lowest, qint64 highest)
{
    // NaN is caught first, as it would pass through clamp and has no defined rounding.
    return std::isnan(value) ? 0 : std::llround(std::clamp<double>(value, lowest, highest));
}

qint64 toFloat16(double value)
{
    double hundredths = value * 100;
    int exponent = 0;
    // Halves until the rounded mantissa fits into -2048 to 2047. 30 becomes 3000 hundredths, then
    // 1500 with exponent 1, giving "0DDC". At exponent 15 the halving ends, and nearest() cuts to
    // the limit.
    for (; exponent < 15 && (hundredths >= 2047.5 || hundredths <= -2048.5); ++exponent)
        hundredths /= 2;
    const qint64 mantissa = nearest(hundredths, -2048, 2047);
    return (mantissa < 0 ? 0x8000 : 0) | exponent << 11 | (mantissa & 0x7FF);
}

qint64 toBits(double value, const Layout& layout)
{
    const qint64 span = qint64(1) << 4 * layout.digits;
    switch (layout.form) {
    case Form::Signed:
        // The mask turns a negative number into two's complement of the type's width: -1 in two
        // digits gives FF.
        return nearest(value * layout.stepsPerUnit, -span / 2, span / 2 - 1) & (span - 1);
    case Form::Float16:
        return toFloat16(value);
    case Form::Float32:
        return std::bit_cast<quint32>(float(value));
    default:
        return nearest(value * layout.stepsPerUnit, 0, span - 1);
    }
}

} // namespace

QString encode(double value, const QString& type)
{
    const Layout layout = layoutOf(type);
    return QString::number(toBits(value, layout), 16).toUpper().rightJustified(layout.digits, '0');
}

double decode(const QString& hex, const QString& type)
{
    bool valid = false;
    const qint64 bits = hex.toLongLong(&valid, 16);
    // An empty text fails here too, so an address without a value reads as NaN.
    if (!valid)
        return std::nan("");
    const Layout layout = layoutOf(type);
    const qint64 span = qint64(1) << 4 * layout.digits;
    switch (layout.form) {
    case Form::Signed:
        return (bits >= span / 2 ? bits - span : bits) / layout.stepsPerUnit;
    case Form::Float16:
        return std::ldexp((bits & 0x7FF) - (bits & 0x8000 ? 2048 : 0), bits >> 11 & 0xF) / 100;
    case Form::Float32:
        return std::bit_cast<float>(quint32(bits));
    default:
        return bits / layout.stepsPerUnit;
    }
}

} // namespace lumo::box
