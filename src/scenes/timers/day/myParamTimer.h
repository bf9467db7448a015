#pragma once

#include "scenes/timers/fields/myBtnOnOff.h"
#include "scenes/timers/fields/myTimerDate.h"
#include "scenes/timers/fields/myTimerMode.h"
#include "scenes/timers/fields/myTimerName.h"
#include "scenes/timers/fields/myTimerRepeatList.h"
#include "scenes/timers/fields/myTimerTime.h"
#include "scenes/timers/fields/myTimerTyp.h"
#include "scenes/timers/model/CalendarTimer.h"
#include "shell/services/LangElem.h"

namespace lumo {

/// The fields of one calendar timer. Every edit goes straight into its record. The origin is the top left corner.
class myParamTimer : public Node, public LangElem {
public:
    myParamTimer();

    /// Loads a timer and shows the editor.
    void init(std::shared_ptr<CalendarTimer> record);
    /// Hides the editor and lets go of the keyboard.
    void hide();
    /// Whether the day can be edited. It repaints nothing.
    void setActif(bool editable);
    void setText() override;
    void deleteListener();

    /// An edit of the record, but for one of its name. The flag says that there is something to save.
    CallbackSlot<CalendarTimer&, bool> f_onChange;

    /// The edited day.
    QDate timerDate;

private:
    template <class Field, class... Args>
    Field& addField(std::string name, QPointF position, Args&&... args);
    void wireFields();
    void unselectAllBut(const TimerField* kept);
    void setFieldStates(bool on);
    void showRepetition();
    void report() { f_onChange(*record_, true); }

    std::vector<TimerField*> fields_;
    myBtnOnOff& switch_;
    myTimerTime& time_;
    myTimerName& name_;
    myTimerMode& mode_;
    myTimerTyp& repetition_;
    myTimerDate& start_;
    myTimerDate& end_;
    myTimerWeekly& weekdays_;
    myTimerMonthly& monthDays_;

    std::shared_ptr<CalendarTimer> record_;
    bool actif = true;
};

} // namespace lumo
