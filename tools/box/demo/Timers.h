#pragma once

#include "box/project/Project.h"
#include "box/services/SceneService.h"
#include "box/services/TimerService.h"

namespace lumo::box {

/// A calendar timer that is switched on and runs once.
TimerService::Record timerOn(QDate day, int ID, const QString& name, QTime time);
/// The same timer, repeating from its day on: "w" with weekdays from 0 for Sunday, or "m" with days of the month.
TimerService::Record repeating(TimerService::Record timer, const QString& type, const QString& days,
                               std::optional<QDate> lastDay = {});

struct WeekAction {
    QString name;
    QTime time;
    /// From 1 for Monday, joined by commas.
    QString days;
    std::vector<SceneService::Step> steps;
};

/// Its identifier on the box is that of the function, and its actions count from 1.
/// Addresses: "switch" with its " status".
Function& addWeekTimer(Project& project, Group& group, const QString& name, bool on, std::vector<WeekAction> actions);

/// The calendar's timers lie around the day on which the box starts.
void furnishTimers(Project& house);

} // namespace lumo::box
