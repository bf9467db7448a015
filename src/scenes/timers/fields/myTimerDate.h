#pragma once

#include "scenes/timers/fields/SteppedField.h"

#include <QDate>

namespace lumo {

/// A day, a month and a year behind a box that says whether the date counts.
class myTimerDate : public SteppedField {
public:
    myTimerDate(const QString& label, QDate date);

    /// Shows the field. Without a date it shows today, unticked.
    void init(std::optional<QDate> date, bool ticked, const QString& label);
    void setState(bool on) override;
    void unselect() override { rest(actif && select ? State::unselect : State::inactif); }

    /// The date shown, after every press on a box and every step.
    CallbackSlot<QDate> f_onPress;

    /// When false, the field looks usable and still does not react.
    bool activBtn = true;
    /// It is ticked.
    bool select = false;
    /// The date shown.
    QDate timerDate;
    /// The lowest date that the arrows lead to.
    QDate actualDate;

private:
    bool reacts() const override { return actif && activBtn; }
    void setColor(State state) override;
    void boxPressed() override { f_onPress(timerDate); }
    void step(State box, int direction) override;

    Node& addEnableBox();
    void tick(bool ticked);
    void showDate(QDate date);

    Text& label_;
    Node& tickMark_;
    Text& dayText_;
    Text& monthText_;
    Text& yearText_;
};

} // namespace lumo
