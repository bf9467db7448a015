#pragma once

#include <QDate>

#include <algorithm>

namespace lumo {

enum class DatePart { day, month, year };

/// One press on an arrow of a date field; `direction` is 1 or -1. A part never carries into the next larger one, the
/// day is cut to the length of its month, and no date lies before `lowest`.
inline QDate stepDate(QDate shown, DatePart part, int direction, QDate lowest)
{
    if (shown < lowest)
        return lowest;
    const QDate next = part == DatePart::day     ? shown.addDays(direction)
                       : part == DatePart::month ? shown.addMonths(direction)
                                                 : shown.addYears(direction);
    const bool carries =
        part == DatePart::day ? next.month() != shown.month() : part == DatePart::month && next.year() != shown.year();
    return carries ? shown : std::max(next, lowest);
}

} // namespace lumo
