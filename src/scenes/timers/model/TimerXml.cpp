/*
 * Turns timers and week actions into XML documents for the box, and its answers back into records.
 * The readers first let readReply() judge the answer and return nothing when it fails, which
 * callers must keep apart from an empty list. Records are copied whole, not field by field.
 */
#include "scenes/timers/model/TimerXml.h"

#include "scenes/model/BoxReply.h"
#include "shell/services/Dates.h"

namespace lumo::TimerXml {
namespace {

/// A key that is no XML name is left out when the document is written.
XmlElement elementOf(const QString& name, const TypedRecord& record)
{
    XmlElement element{name};
    for (const TypedRecord::Entry& entry : record.entries())
        element.add(entry.record() ? elementOf(entry.key, *entry.record()) : XmlElement{entry.key, {}, entry.text()});
    return element;
}

std::shared_ptr<CalendarTimer> timerOf(const TypedRecord& record)
{
    // Copies the record, so the timer outlives the reply that it was read from.
    return std::make_shared<CalendarTimer>(CalendarTimer{{record}});
}

} // namespace

HttpFields rangeForm(QDate first, QDate last)
{
    // Months and days have no leading zeros: 5 March 2024 is sent as 2024-3-5.
    return {{"from", first.toString("yyyy-M-d")}, {"to", last.toString("yyyy-M-d")}};
}

std::optional<Timers> readRange(const XmlElement& answer)
{
    const auto reply = readReply(answer);
    if (!reply)
        return {};
    Timers found{.maxID = reply->number("maxID")};
    // A reply without a timer list is still a success, with no timers.
    if (const TypedRecord* list = reply->record("timer")) {
        for (const TypedRecord& record : list->numberedRecords("elem_"))
            found.timers.push_back(timerOf(record));
    }
    return found;
}

XmlElement dayDocument(QDate day, const QStringList& deletedIDs, const CalendarTimers& timers)
{
    XmlElement xml{"xml"};
    xml.add({"time", {}, QString::number(Dates::midnight(day))});
    xml.add({"delete", {}, deletedIDs.join(',')});
    for (const auto& timer : timers)
        xml.add(elementOf("timer", *timer));
    return xml;
}

std::optional<Timers> readSavedDay(const XmlElement& answer, bool timersSent)
{
    const auto reply = readReply(answer);
    // An empty reply is a failure only if timers were sent; after a save that leaves the day
    // without timers, it gives an empty list.
    if (!reply || (reply->empty() && timersSent))
        return {};
    Timers found{.maxID = reply->number("maxID")};
    if (const TypedRecord* list = reply->record("timer")) {
        // Takes each entry that holds a record, whatever its key, while readRange() asks for
        // numbered `elem_` keys.
        for (const TypedRecord::Entry& entry : list->entries()) {
            if (entry.record())
                found.timers.push_back(timerOf(*entry.record()));
        }
    }
    return found;
}

XmlElement weekDocument(const QString& ID, const std::vector<WeekTimerAction>& actions)
{
    XmlElement xml{"xml"};
    xml.add({"ID", {}, ID});
    for (const WeekTimerAction& action : actions)
        xml.add(elementOf("timer", action));
    return xml;
}

std::optional<std::vector<WeekTimerAction>> readWeek(const XmlElement& answer, bool actionsSent)
{
    const auto reply = readReply(answer);
    if (!reply)
        return {};
    std::vector<WeekTimerAction> actions;
    for (const TypedRecord& record : reply->numberedRecords("action_"))
        actions.push_back({{record}});
    // Unlike in readSavedDay(), a reply that has other keys but no action also fails when actions
    // were sent.
    if (actions.empty() && actionsSent)
        return {};
    return actions;
}

} // namespace lumo::TimerXml
