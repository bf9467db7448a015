#pragma once

#include "connections/mySendXML.h"
#include "scenes/panel/EditorPanel.h"
#include "scenes/timers/model/CalendarTimer.h"
#include "shell/services/LangElem.h"

namespace lumo {

class DayHeader;
class ScrollList;
class myCmdScene;
class myLineTimer;
class myParamTimer;

using myFondTimer = EditorCard;

/// The day editor: lists the timers of one day, and lets the user add, edit and delete them, give each a scene and
/// save the day on the box.
class myCmdTimer : public EditorPanel, public LangElem {
public:
    /// For a page of this size.
    myCmdTimer(double w, double h);

    /// Opens on a day. The records are edited in place; `maxID` is the highest identifier in use on the box, and
    /// while that is NaN no timer can be added.
    void initCmd(QDate day, const CalendarTimers& records, double maxID);
    /// Fades out. What has not been saved is dropped.
    void f_close();
    /// Drops the rows and closes at once.
    void removeElem();
    void setText() override;

    void saveTimer();
    /// Takes the answer to the latest save. One that is no reply of the box changes nothing.
    void timerSaved(const XmlElement& answer);

    /// Cancel has been pressed; the flag asks for the calendar to be loaded again.
    CallbackSlot<bool> cmd_f_close;

    QDate Day;

private:
    /// What the latest save carried.
    struct Sent {
        XmlElement document;
        qsizetype deletions = 0;
        bool anyTimer = false;
    };

    void addDividers();
    void wireButtons();

    void buildRows();
    /// Shows the current timer in the timer editor, or hides that when there is none.
    void reloadEditor();
    void tapList(QPointF point);
    void markUnsaved();
    /// Shows the working list as that which the box has.
    void showAsSaved();

    void addTimer();
    void deleteTimer();
    void openScene();
    void stayOpenIfUnsaved();
    XmlElement document() const;

    DayHeader& header_;
    ScrollList& list_;
    myParamTimer& timerEditor_;
    myBtnCommand& btnNew;
    myBtnCommand& btnDelete;
    myBtnCommand& btnConfig;
    myBtnCommand& btnSave;
    myBtnCommand& btnCancel;
    myCmdScene& sceneEditor_;
    std::vector<myLineTimer*> rows_;

    CalendarTimers timers_;
    std::shared_ptr<CalendarTimer> current_;
    /// The current timer's name as the box has it, which its scene goes by: a name typed since is not saved yet.
    QString sceneTitle_;
    QStringList deletedIDs_;
    double lastID_ = NaN;
    double highestSentID_ = NaN;
    /// The day as it was opened or last saved.
    XmlElement onBox_;
    Sent sent_;
    /// One for each opening, so that a late answer cannot reach another day.
    std::optional<mySendXML> sender_;
};

} // namespace lumo
