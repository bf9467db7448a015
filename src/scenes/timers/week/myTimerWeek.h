#pragma once

#include "connections/StatusControl.h"
#include "connections/myLoadXML.h"
#include "connections/mySendXML.h"
#include "controls/PanelControl.h"
#include "scenes/timers/model/WeekTimerAction.h"

namespace lumo {

class ScrollList;
class myBtnCommand;
class myBtnOnOff;
class myLineTimerWeek;
class myTimerTime;

/// A week timer that the box keeps: the switch that enables it on the bus, and its actions, which are edited in place.
/// One that is built while a scene is being recorded offers only its switch.
class myTimerWeek : public PanelControl, public StatusControl {
public:
    myTimerWeek();

    void setParam(const ControlParams& params, const QString& nodeID) override;
    void setStatus(const KNXEvent& event) override;
    void setAff();
    void deleteListener() override;

    QString ID;

private:
    void addHeader();
    myBtnCommand& addButton(std::string name, double x, const QString& caption);
    void wireButtons();
    void flip(bool on);

    void showActions(std::vector<WeekTimerAction> actions);
    void removeRows();
    /// Paints this row selected, and all others by the switch.
    void light(const myLineTimerWeek* lit);
    void tapList(double y);
    void select(myLineTimerWeek& row);
    void edit(myLineTimerWeek& row, double x);
    void markSaved();
    void markUnsaved();
    /// The working list with the edits that its rows show.
    std::vector<WeekTimerAction> editedActions() const;

    void addAction();
    void deleteAction();
    void openScene();
    void save();

    const bool editable_;
    ScrollList& list_;
    myTimerTime& timeField_;
    myBtnOnOff& switch_;
    Node& buttons_;
    myBtnCommand& btnNew;
    myBtnCommand& btnDelete;
    myBtnCommand& btnConfig;
    myBtnCommand& btnSave;

    /// None until the box has answered.
    std::optional<std::vector<WeekTimerAction>> paramTimer;
    std::vector<myLineTimerWeek*> rows_;
    myLineTimerWeek* selected_ = nullptr;
    /// Deleted actions count too: a new one under such an identifier would run the old one's scene.
    double largestID_ = 0;
    /// The box has been sent every listed action as it is shown, so that each can be given a scene.
    bool saved_ = false;
    myLoadXML loader_;
    mySendXML sender_;
};

} // namespace lumo
