#pragma once

#include "box/net/Http.h"
#include "box/services/Service.h"

#include <QDate>

#include <map>
#include <vector>

namespace lumo::box {

/// Keeps the calendar's timers and the actions of the week timers. It does not run them.
class TimerService : public Service {
public:
    static constexpr auto rangePath = "/common-tavi/getTimer.php";
    static constexpr auto saveDayPath = "/common-tavi/saveTimer.php";
    static constexpr auto weekPath = "/common-tavi/getTimerWeek.php";
    static constexpr auto saveWeekPath = "/common-tavi/saveTimerWeek.php";

    /// The keys of a timer or an action, with their texts as the app saves them.
    using Record = QMap<QString, QString>;

    explicit TimerService(Box& box);

    /// The text that stands for a day in `from` and `to`.
    static QString midnight(QDate day);

    /// Stores a calendar timer under its `ID`.
    void keep(const Record& timer);

    /// By their identifiers.
    std::map<int, Record> timers;
    /// The actions of each week timer.
    std::map<QString, std::vector<Record>> weeks;

private:
    Reply timersBetween(qint64 from, qint64 to) const;
    Reply saveDay(const Request& request);
    Reply week(const QString& ID);
    Reply saveWeek(const Request& request);

    /// It does not go down again, so that a new timer never inherits the scene of a deleted one.
    int maxID_ = 0;
};

} // namespace lumo::box
