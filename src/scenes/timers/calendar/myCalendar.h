#pragma once

#include "connections/myLoadXML.h"
#include "platform/Text.h"
#include "scenes/timers/model/CalendarTimer.h"
#include "shell/services/LangElem.h"

namespace lumo {

class myAffDay;
class myBtnCmd;

/// The month calendar of the timers that the box keeps. Its origin is the top left corner of its page.
class myCalendar : public Node, public LangElem {
public:
    /// For a page of this width. It has no days, and asks the box nothing, until `createGrille`.
    explicit myCalendar(double w);

    /// Builds the days of the shown month, or of the current one once that is over, and asks the box for their timers.
    void createGrille();
    /// Shows the month that begins on that day.
    void setNewDate(QDate first);
    void setText() override;
    void deleteListener();

    /// A day from today on has been chosen: its date, its timers and `maxID`.
    CallbackSlot<QDate, const CalendarTimers&, double> f_onPress;

    /// The highest identifier in use on the box, by its latest answer.
    double maxID = NaN;

private:
    Text& addTitle(double x);
    void addHeader(double left);
    void addPaging(double centre);
    void removeCells();
    void placeTimers(const XmlElement& answer);
    void pressGrid(QPointF point);

    Text& title_;
    myBtnCmd& btnToday;
    Node& grid_;
    std::vector<Text*> weekdays_;
    std::vector<myAffDay*> cells_;

    QDate month_;
    QDate today_;
    myLoadXML loader_;
};

} // namespace lumo
