#pragma once

#include "platform/Numbers.h"
#include "shell/services/TypedRecord.h"

namespace lumo {

/// What a calendar timer and the action of a week timer have in common. Both stay open records, so that the keys which
/// the app does not know go back to the box as they came.
struct TimerRecord : TypedRecord {
    QString ID() const { return text("ID"); }
    QString t_name() const { return text("t_name"); }
    int hours() const { return truncateToInt(number("hours")); }
    int minutes() const { return truncateToInt(number("minutes")); }
};

/// 7 and 5 give "07:05".
inline QString clockText(int hours, int minutes)
{
    return twoDigits(hours) + ':' + twoDigits(minutes);
}

} // namespace lumo
