#pragma once

#include "controls/buttons/myBtnCmd.h"
#include "monitoring/graph/model/GraphRange.h"
#include "monitoring/graph/picker/myAffDate2.h"
#include "monitoring/graph/picker/myAffFromTo.h"

namespace lumo {

/// The date-range picker: a year over the whole screen, on which the user chooses a day, with the period around it,
/// and may type a window within that period. It is built for the screen that `Globals` describes.
class myCalendar_Big : public Node {
public:
    myCalendar_Big();

    /// Shows the picker. The period holds the day, and the window lies within the period.
    void init(qint64 date, TimeSpan period, TimeSpan window, RangeType type, bool futureDays);

    /// The midnight of the chosen day, its period and the window. "Cancel" gives no answer.
    CallbackSlot<qint64, TimeSpan, TimeSpan> f_OK;

private:
    void buildBar();
    void addMonthNames();
    QPointF monthAnchor(int month) const;

    void showYear(QDate day);
    void pickAt(QPointF point);
    void setEditing(bool editing);
    void applyText();
    void setWindow(TimeSpan window);
    void showSelection();
    void close();

    /// What it is laid out for. On a narrow screen that is more than there is, and the whole is scaled down.
    const QSizeF size_;
    Node& bar_;
    myAffFromTo& mcFromTo;
    myBtnCmd& edit_;
    Text& mcYear;
    Node& months_;
    std::vector<myAffDate2*> cells_;

    QDate newDate;
    TimeSpan period_;
    TimeSpan window_;
    QDate displayDate;
    RangeType selectType = RangeType::day;
    bool selectFuturDay = false;
};

} // namespace lumo
