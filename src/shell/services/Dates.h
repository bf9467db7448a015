#pragma once

#include <QDateTime>

#include <vector>

/// Calendar arithmetic in the device's time zone. Times are milliseconds since the Unix epoch. A day may have 23 or
/// 25 hours, so step with `QDate` and come back through `midnight`.
namespace lumo::Dates {

inline constexpr qint64 secondMs = 1000;
inline constexpr qint64 minuteMs = 60 * secondMs;
inline constexpr qint64 hourMs = 60 * minuteMs;
inline constexpr qint64 dayMs = 24 * hourMs;

QDate dayOf(qint64 time);
QTime clockOf(qint64 time);
QDate today();

/// When the clocks show this time on that day. Of a time that they show twice it is the first; one that they skip
/// counts as if they had not been changed yet.
qint64 at(QDate day, QTime clock);
/// The first moment of the day, which is 01:00 where the clocks go forward at midnight.
qint64 midnight(QDate day);

/// The Monday on or before the day.
QDate mondayOf(QDate day);
QDate firstOfMonth(QDate day);
/// The whole weeks, Monday first, that hold the month of this day: 28, 35 or 42 days.
std::vector<QDate> monthGrid(QDate day);

} // namespace lumo::Dates
