#pragma once

#include "scenes/timers/fields/OptionList.h"

namespace lumo {

/// The days on which a timer repeats, reported with each value between bars: "|1|3|", and "|" for none.
/// Its origin is its top left corner.
class myTimerRepeatList : public OptionList {
public:
    /// Builds the buttons, none of them selected.
    void initAff(const QStringList& captions, const QStringList& values)
    {
        addButtons(values, {{}, buttonSize_}, columns_);
        init({}, captions);
    }

    /// Shows the list with these days selected.
    void init(const QString& days, const QStringList& captions)
    {
        setCaptions(captions);
        selectWhere([&](const QString& value) { return days.contains('|' + value + '|'); });
        setVisible(true);
    }

protected:
    myTimerRepeatList(QSizeF buttonSize, int columns) : buttonSize_(buttonSize), columns_(columns) {}

private:
    QString choose(OptionButton& button) override
    {
        button.setSelected(!button.select);
        QString days = "|";
        for (const QString& value : selectedValues())
            days += value + '|';
        return days;
    }

    QSizeF buttonSize_;
    int columns_;
};

class myTimerWeekly : public myTimerRepeatList {
public:
    myTimerWeekly() : myTimerRepeatList({240, 43}, 1) {}
};

class myTimerMonthly : public myTimerRepeatList {
public:
    myTimerMonthly() : myTimerRepeatList({40, 40}, 7) {}
};

} // namespace lumo
