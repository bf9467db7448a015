#pragma once

#include <QDate>

namespace lumo {

/// A stretch of time in milliseconds since the Unix epoch.
struct TimeSpan {
    qint64 from = 0;
    qint64 to = 0;

    double length() const { return static_cast<double>(to - from); }
    /// 0 at the start and 1 at the end.
    double shareOf(qint64 time) const { return static_cast<double>(time - from) / length(); }
    qint64 timeAt(double share) const;

    bool operator==(const TimeSpan&) const = default;
};

enum class RangeType { day, week, month, year };

/// The day, week, month or year that a graph asks for; `to` is not part of it. Days and weeks are counted in elapsed
/// hours, so one with a change of the clocks in it ends an hour before or after midnight.
struct GraphRange : TimeSpan {
    GraphRange(RangeType type, QDate day);

    /// The first day of the range that lies this many further on in the calendar.
    QDate neighbour(int steps) const;
    /// The day of a time, held within the range's own days: its very end belongs to the next range.
    QDate ownDay(qint64 time) const;
    /// "Mon 6.3.2023", "6 - 12.3.2023", "March 2023" or "2023".
    QString text() const;

    RangeType dt_type;
    QDate firstDay;
};

/// Names a zoom window: by its days when it is made of whole ones, else to the second.
QString windowText(TimeSpan window);
/// "6.3.2023 10:00:00 - 12:29:59", with a second date when `last` lies on another day.
QString secondsText(qint64 first, qint64 last);

} // namespace lumo
