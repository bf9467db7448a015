/*
 * Keeps the calendar timers and the week timers' actions in memory and answers the requests that
 * read or change them. Request bodies become records through timersIn, and append with typed turns
 * records back into XML. A save that succeeds answers like the matching load, so the client sees
 * what is now stored. Days are compared as milliseconds at local midnight.
 */
#include "box/services/TimerService.h"

#include "box/Box.h"
#include "box/net/Markup.h"
#include "platform/Numbers.h"

namespace lumo::box {
namespace {

using Record = TimerService::Record;

Markup typed(const QString& key, const QString& value)
{
    static const QStringList numeric{"ID", "maxID", "hours", "minutes", "time", "from", "to"};
    // Any text but "true" becomes 0.
    if (key == "activ")
        return {"boolean", {{"attr", key}, {"value", value == "true" ? "1" : "0"}}};
    return {numeric.contains(key) ? "integer" : "string", {{"attr", key}, {"value", value}}};
}

/// Adds the record to a list whose keys are `stem` followed by 0, 1, 2 and so on.
void append(Markup& list, const QString& stem, const Record& record)
{
    // The number is the count of children already there, so the list must hold nothing else for
    // its keys to start at 0. That is why the timers get an object of their own beside maxID.
    Markup& object = list.add({"object", {{"attr", stem + QString::number(list.children.size())}}});
    for (const auto& [key, value] : record.asKeyValueRange())
        object.add(typed(key, value));
}

std::vector<Record> timersIn(const Markup& body)
{
    std::vector<Record> records;
    for (const Markup& child : body.children) {
        if (child.name != "timer")
            continue;
        Record& record = records.emplace_back();
        for (const Markup& key : child.children)
            record[key.name] = key.text;
    }
    return records;
}

qint64 startOf(const QString& day)
{
    return QDate::fromString(day, "yyyy-M-d").startOfDay().toMSecsSinceEpoch();
}

} // namespace

TimerService::TimerService(Box& box)
{
    box.http().route(rangePath, [this](const Request& request) {
        return timersBetween(startOf(request.fields["from"]), startOf(request.fields["to"]));
    });
    box.http().route(saveDayPath, [this](const Request& request) { return saveDay(request); });
    box.http().route(weekPath, [this](const Request& request) { return week(request.fields["ID"]); });
    box.http().route(saveWeekPath, [this](const Request& request) { return saveWeek(request); });
}

QString TimerService::midnight(QDate day)
{
    return QString::number(day.startOfDay().toMSecsSinceEpoch());
}

void TimerService::keep(const Record& timer)
{
    const int ID = timer["ID"].toInt();
    // A known ID is overwritten, so a save both adds and edits.
    timers[ID] = timer;
    maxID_ = std::max(maxID_, ID);
}

Reply TimerService::timersBetween(qint64 from, qint64 to) const
{
    Markup root{"xml"};
    root.add(typed("maxID", QString::number(maxID_)));
    Markup& list = root.add({"object", {{"attr", "timer"}}});
    for (const auto& [ID, timer] : timers) {
        const qint64 end = wholeNumber(timer["to"]).value_or(0);
        // Both ends are inclusive, and an end of 0 or one that cannot be read means no end. For
        // the range 200 to 300, a timer from 100 to 200 is listed, one from 100 to 199 is not, and
        // one from 100 to 0 is.
        if (timer["from"].toLongLong() <= to && (end == 0 || end >= from))
            append(list, "elem_", timer);
    }
    return Reply::xml(root.write());
}

Reply TimerService::saveDay(const Request& request)
{
    // An unreadable body turns into an empty element, which the next check refuses.
    const Markup body = Markup::read(request.body).value_or(Markup());
    if (!body.child(u"time") || !body.child(u"delete"))
        return Reply::error(400);
    // Deleting comes before storing, so an ID in both lists ends up with its new record. Empty
    // parts are skipped because toInt would make them 0 and erase timer 0.
    for (const QString& ID : body.child(u"delete")->text.split(',', Qt::SkipEmptyParts))
        timers.erase(ID.toInt());
    for (const Record& timer : timersIn(body))
        keep(timer);
    const qint64 day = body.child(u"time")->text.toLongLong();
    return timersBetween(day, day);
}

Reply TimerService::week(const QString& ID)
{
    Markup root{"xml"};
    // An unknown ID is added here without actions, so this method cannot be const.
    for (const Record& action : weeks[ID])
        append(root, "action_", action);
    return Reply::xml(root.write());
}

Reply TimerService::saveWeek(const Request& request)
{
    const Markup body = Markup::read(request.body).value_or(Markup());
    const Markup* ID = body.child(u"ID");
    if (!ID)
        return Reply::error(400);
    weeks[ID->text] = timersIn(body);
    return week(ID->text);
}

} // namespace lumo::box
