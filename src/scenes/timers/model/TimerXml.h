#pragma once

#include "platform/HttpRequest.h"
#include "platform/Xml.h"
#include "scenes/timers/model/CalendarTimer.h"
#include "scenes/timers/model/WeekTimerAction.h"

/// What the box's four timer services are sent, and what they answer.
namespace lumo::TimerXml {

/// The answer to a range request and to the save of a day.
struct Timers {
    CalendarTimers timers;
    /// The highest identifier in use on the box; NaN when the answer has none.
    double maxID = NaN;
};

HttpFields rangeForm(QDate first, QDate last);
/// None when the document is no reply of the box.
std::optional<Timers> readRange(const XmlElement& answer);

XmlElement dayDocument(QDate day, const QStringList& deletedIDs, const CalendarTimers& timers);
/// None also for a reply that says nothing at all although there was something to keep.
std::optional<Timers> readSavedDay(const XmlElement& answer, bool timersSent);

XmlElement weekDocument(const QString& ID, const std::vector<WeekTimerAction>& actions);
/// None when the document is no reply of the box, or has lost all the actions that were sent.
std::optional<std::vector<WeekTimerAction>> readWeek(const XmlElement& answer, bool actionsSent = false);

} // namespace lumo::TimerXml
