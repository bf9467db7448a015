#pragma once

#include <QDate>

/// How figures and months are written.
namespace lumo {

/// A finite figure, cut to this many digits.
QString cutFigure(double value, double digits);
/// The digits of values that go in steps of this size: 2 for 0.01.
double digitsOfStep(double precision);
/// "March 2023".
QString monthText(QDate day);

} // namespace lumo
