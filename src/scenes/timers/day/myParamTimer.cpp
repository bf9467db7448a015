/*
 * Binds a set of input fields to one timer record. init loads the fields from the record, and the
 * callbacks set in wireFields write each edit back and, except for the name, report it through
 * f_onChange. timerDate has to be set before init, which passes it to the end date. fields_ lists
 * all fields so that selection, state and editability can be applied in one loop. The callbacks
 * use record_ unchecked, so a record must be loaded before a field is pressed.
 */
#include "scenes/timers/day/myParamTimer.h"

#include "shell/services/Dates.h"
#include "shell/services/Globals.h"
#include "shell/services/Txt.h"

namespace lumo {
namespace {

QStringList daysOfAMonth()
{
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    return days;
}

} // namespace

// This runs in the constructor's initialiser list and appends to fields_, so fields_ must stay
// declared ahead of the field references.
template <class Field, class... Args>
Field& myParamTimer::addField(std::string name, QPointF position, Args&&... args)
{
    auto& field = addPart<Field>(std::move(name), std::forward<Args>(args)...);
    field.setPosition(position);
    fields_.push_back(&field);
    return field;
}

myParamTimer::myParamTimer()
    : switch_(addField<myBtnOnOff>("switch", {335, 37})), time_(addField<myTimerTime>("time", {25, 37})),
      name_(addField<myTimerName>("name", {20, 107}, Txt.t_p_1)),
      mode_(addField<myTimerMode>("mode", {20, 172}, Txt.t_p_2, "7,6,24", "p,a,v")),
      repetition_(addField<myTimerTyp>("repetition", {20, 242}, Txt.t_p_3, Txt.t_p_4, "u,w,m", CalendarTimer::once)),
      start_(addField<myTimerDate>("start", {20, 312}, Txt.t_p_5, Dates::today())),
      end_(addField<myTimerDate>("end", {20, 382}, Txt.t_p_6, Dates::today())),
      weekdays_(addField<myTimerWeekly>("weekdays", {450, 77})),
      monthDays_(addField<myTimerMonthly>("monthDays", {420, 107}))
{
    mode_.setVisible(false);
    start_.activBtn = false;
    // The captions begin with Monday, while the stored values count Sunday as 0, so 0 comes last.
    weekdays_.initAff(Txt.c_jours_2, {"1", "2", "3", "4", "5", "6", "0"});
    monthDays_.initAff(daysOfAMonth(), daysOfAMonth());
    wireFields();
    setVisible(false);
    Globals.addLangElem(*this);
}

void myParamTimer::wireFields()
{
    switch_.f_onPress = [this](bool on) {
        setFieldStates(on);
        record_->set("activ", on);
        report();
    };
    time_.f_onPress = [this] { unselectAllBut(&time_); };
    time_.f_onChange = [this](int hours, int minutes) {
        record_->setTime(hours, minutes);
        report();
    };
    name_.f_onPress = [this] { unselectAllBut(&name_); };
    name_.f_onChange = [this](const QString& text) { record_->set("t_name", text); };
    repetition_.f_onPress = [this](const QString& type) {
        unselectAllBut(&repetition_);
        // The record has to change first, because showRepetition reads the type, the dates and the
        // days back from it.
        record_->setRepetition(type, timerDate);
        showRepetition();
        report();
    };
    end_.f_onPress = [this](QDate date) {
        unselectAllBut(&end_);
        // With the end date switched off, the record gets no last day and the passed date is
        // ignored.
        record_->setLastDay(end_.select ? std::optional(date) : std::nullopt);
        report();
    };
    const auto writeInto = [this](OptionList& list, const char* key) {
        list.f_onPress = [this, &list, key](const QString& text) {
            unselectAllBut(&list);
            record_->set(key, text);
            report();
        };
    };
    writeInto(mode_, "mode");
    // Both lists write the same key; the repetition type decides which of them showRepetition
    // loads from it.
    writeInto(weekdays_, "param");
    writeInto(monthDays_, "param");
}

void myParamTimer::init(std::shared_ptr<CalendarTimer> record)
{
    record_ = std::move(record);
    unselectAllBut(nullptr);
    switch_.setState(record_->activ());
    time_.init(record_->hours(), record_->minutes());
    name_.init(record_->t_name());
    mode_.init(record_->text("mode"));
    repetition_.init(record_->type(), Txt.t_p_3, Txt.t_p_4);
    showRepetition();

    setFieldStates(record_->activ());
    start_.actif = true;
    end_.actualDate = timerDate;
    // This has to follow setFieldStates, since setState can change a field's actif, as it does in
    // OptionList. For an active timer on a past day it turns the fields on, and this turns them
    // off again.
    setActif(actif);
    setVisible(true);
}

void myParamTimer::hide()
{
    name_.unselect();
    setVisible(false);
}

void myParamTimer::showRepetition()
{
    // All four are hidden first, so a timer that does not repeat returns with none of them left
    // from the previous one.
    for (Node* field : std::initializer_list<Node*>{&start_, &end_, &weekdays_, &monthDays_})
        field->setVisible(false);
    if (!record_->repeats())
        return;

    const auto firstDay = record_->firstDay();
    const auto lastDay = record_->lastDay();
    start_.init(firstDay, true, Txt.t_p_5);
    // Without a last day the field starts from the first day, with its flag false.
    end_.init(lastDay ? lastDay : firstDay, lastDay.has_value(), Txt.t_p_6);
    if (record_->type() == CalendarTimer::weekly)
        weekdays_.init(record_->text("param"), Txt.c_jours_2);
    else
        monthDays_.init(record_->text("param"), daysOfAMonth());
}

void myParamTimer::setActif(bool editable)
{
    actif = editable;
    for (TimerField* field : fields_) {
        if (field != &start_)
            field->actif = editable;
    }
}

void myParamTimer::setFieldStates(bool on)
{
    for (TimerField* field : fields_) {
        // The switch is left out, as it must still work to turn the timer on again.
        if (field != &switch_)
            field->setState(on);
    }
}

// Null unselects every field, as init does when another timer is loaded.
void myParamTimer::unselectAllBut(const TimerField* kept)
{
    for (TimerField* field : fields_) {
        if (field != kept)
            field->unselect();
    }
}

void myParamTimer::setText()
{
    name_.setLabel(Txt.t_p_1);
}

void myParamTimer::deleteListener()
{
    for (TimerField* field : fields_) {
        field->deleteListener();
        field->setVisible(false);
    }
    Globals.deleteLangElem(*this);
}

} // namespace lumo
