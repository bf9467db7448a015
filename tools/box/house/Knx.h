#pragma once

#include <QString>

/// KNX values as the box sees them. None of this is shared with the app, so that each side checks the other.
namespace lumo::box {

/// A group address with its datapoint type.
struct Point {
    QString address;
    QString type;
};

/// The nearest value that the type can hold, in hexadecimal digits of the type's width. Packed types (times, dates,
/// colours, blind objects) take their bits as one number.
QString encode(double value, const QString& type);
/// NaN for a text that is not hexadecimal.
double decode(const QString& hex, const QString& type);

} // namespace lumo::box
