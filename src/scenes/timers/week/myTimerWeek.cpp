/*
 * Shows the actions of a week timer as editable rows and exchanges them with the box. The loaded
 * list lands in paramTimer and showActions builds a row for each entry; a first tap on a row
 * selects it, the next edits the cell that was hit. Edits live in the rows until editedActions
 * merges them into a copy of the list, and adding, deleting and saving start from that copy.
 * Rebuilding the list discards the old rows and the selection with them.
 */
#include "scenes/timers/week/myTimerWeek.h"

#include "connections/myConnections.h"
#include "scenes/editor/myCmdScene.h"
#include "scenes/panel/ScrollList.h"
#include "scenes/timers/fields/myBtnOnOff.h"
#include "scenes/timers/fields/myTimerTime.h"
#include "scenes/timers/model/TimerXml.h"
#include "scenes/timers/week/myLineTimerWeek.h"
#include "shell/services/SceneRecorder.h"
#include "shell/services/Txt.h"

namespace lumo {
namespace {

using Row = myLineTimerWeek;

constexpr QRectF listWindow{-210, -119, 420, 338};
constexpr double headerY = -120;
constexpr double rowPitch = Row::size.height();
/// So far below the last row the list still takes a tap.
constexpr double tapMargin = 27;
constexpr double edge = 200;
constexpr double fieldsY = -175;
constexpr double buttonPitch = 80;
constexpr double outerButtonX = edge - myBtnCommand::size.width() / 2;

// Three rows give 3 * 40 + 27 = 147. The scroll extent, the tap limit and the reveal after adding
// share this sum, so they have to change together.
double heightOf(size_t rows)
{
    return rowPitch * double(rows) + tapMargin;
}

} // namespace

myTimerWeek::myTimerWeek()
    : editable_(!Globals.modeRecScene), list_(addPart<ScrollList>("list", listWindow, ScrollList::anyTravel)),
      timeField_(addPart<myTimerTime>("time")), switch_(addPart<myBtnOnOff>("switch")), buttons_(addPart("buttons")),
      btnNew(addButton("btnNew", -outerButtonX, Txt.timer_2_btn_1)),
      btnDelete(addButton("btnDelete", -outerButtonX + buttonPitch, Txt.timer_2_btn_2)),
      btnConfig(addButton("btnConfig", -outerButtonX + 2 * buttonPitch, Txt.timer_2_btn_3)),
      btnSave(addButton("btnSave", outerButtonX, Txt.timer_2_btn_4))
{
    list_.setTouchable(editable_);
    list_.onTap = [this](QPointF point) { tapList(point.y()); };
    timeField_.setPosition(-edge, fieldsY);
    // A status from the bus clears selected_ but leaves this field on the screen, so a change can
    // arrive with no row to take it.
    timeField_.f_onChange = [this](int hours, int minutes) {
        if (selected_) {
            selected_->setTime(hours, minutes);
            markUnsaved();
        }
    };
    switch_.setPosition(160, fieldsY);
    switch_.f_onPress = [this](bool on) { flip(on); };
    addHeader();
    wireButtons();
    removeRows();
}

void myTimerWeek::addHeader()
{
    Node& header = addPart("header");
    header.setPosition(listWindow.left(), headerY);
    const auto addTitle = [&](const QRectF& column, const QString& text, const TextStyle& style) {
        header.add<Text>(QRectF(column.left(), -22, column.width(), 20), style, text);
    };
    addTitle(Row::timeColumn, Txt.timer_2_t1, {Look::tinyText});
    addTitle(Row::nameColumn, Txt.timer_2_t2, {Look::tinyText});
    // Weekdays count from 1 but the captions from 0. Column 1 starts at 210 and column 7 ends at
    // 406.
    for (int weekday = 1; weekday <= Row::weekdays; ++weekday)
        addTitle(Row::dayColumn(weekday), Txt.c_jours.value(weekday - 1), {.size = 11, .align = Align::centre});
    header.add<Shape>(QRectF(10, -1, 2 * edge, Look::hairline)).setOpacity(0.5);
    codeCouleur.setElemColor(header, codeCouleur.gris_6);
}

myBtnCommand& myTimerWeek::addButton(std::string name, double x, const QString& caption)
{
    auto& button = buttons_.addPart<myBtnCommand>(std::move(name), myBtnCommand::Type::txt, caption);
    button.setX(x);
    return button;
}

void myTimerWeek::wireButtons()
{
    buttons_.setY(220 + myBtnCommand::size.height() / 2);
    buttons_.setVisible(editable_);
    btnNew.lightWhilePressed([this] { addAction(); });
    btnDelete.lightWhilePressed([this] { deleteAction(); });
    btnConfig.f_onPress = [this] { openScene(); };
    btnSave.f_onPress = [this] { save(); };
}

void myTimerWeek::setParam(const ControlParams& params, const QString& nodeID)
{
    param = params;
    ID = nodeID;
    sender_.url = Globals.setURLBox(Globals.URL_saveTimerWeek);
    loader_.url = Globals.setURLBox(Globals.URL_loadTimerWeek);
    // The handler is in place before startLoad. An answer that cannot be read leaves paramTimer
    // empty, and then New and Save do nothing.
    loader_.expectRoot([this](const XmlElement& answer) {
        if (auto actions = TimerXml::readWeek(answer)) {
            markSaved();
            showActions(std::move(*actions));
        }
    });
    loader_.startLoad({{"ID", param.text("ID")}});
    myConnections.setListener(param.text("int_ID"), *this, param);
}

void myTimerWeek::deleteListener()
{
    setTouchable(false);
    timeField_.deleteListener();
    switch_.f_onPress = {};
    loader_.deleteListener();
    sender_.deleteListener();
    removeRows();
    // One that was only passed during a recording must not take away the editor that the recording has ended in.
    if (Globals.cmdSceneTimerWeek && editable_)
        Globals.cmdSceneTimerWeek->setVisible(false);
    myConnections.clearListener(*this);
}

void myTimerWeek::setStatus(const KNXEvent& event)
{
    myConnections.setStatusBasic(event.data, param, *this);
    setAff();
}

void myTimerWeek::setAff()
{
    switch_.setState(objStatus.value_1() == 1);
    // The rows are all painted alike now, so none may stay the one that Delete, Config and the time field act on.
    selected_ = nullptr;
    // light reads the switch, so the switch has to take its state first.
    light(nullptr);
}

void myTimerWeek::flip(bool on)
{
    const QString int_ID = param.text("int_ID");
    param.set("v_send", on ? "1" : "0");
    const QString v_send = myConnections.sendValue(int_ID, param, "");
    if (Globals.modeRecScene && Globals.SceneFunction) {
        Globals.SceneFunction->setBtnFunction("0", true, SceneRecorder::LabelType::txt, on ? "ON" : "OFF", int_ID,
                                              param.text("DPT_KNX"), v_send, 0);
    }
}

void myTimerWeek::showActions(std::vector<WeekTimerAction> actions)
{
    removeRows();
    paramTimer = std::move(actions);
    for (const WeekTimerAction& action : *paramTimer) {
        auto& row = list_.rows.add<Row>(action);
        // Taken before the push, n is the row's index in paramTimer, 0 for the first.
        // editedActions, deleteAction and openScene rely on that match.
        row.n = rows_.size();
        row.setY(rowPitch * double(row.n));
        row.nameInput.onChange = [this] { markUnsaved(); };
        rows_.push_back(&row);
        // The value is not lowered again: with 3 and 7 loaded it is 7, and after 7 is deleted the
        // next new action still gets 8. std::fmax also keeps the old value if the other is not a
        // number.
        largestID_ = std::fmax(largestID_, action.number("ID"));
    }
    light(nullptr);
    list_.setExtent(heightOf(rows_.size()));
}

void myTimerWeek::removeRows()
{
    // The focus is released while the row still exists, before the list is cleared.
    if (Row* row = std::exchange(selected_, nullptr))
        row->nameInput.unfocus();
    rows_.clear();
    list_.clear();
    timeField_.setVisible(false);
    btnDelete.setVisible(false);
    btnConfig.setVisible(false);
}

void myTimerWeek::light(const Row* lit)
{
    for (Row* row : rows_)
        row->setColor(row == lit ? State::select : switch_.etat ? State::unselect : State::inactif);
}

void myTimerWeek::tapList(double y)
{
    if (y > heightOf(rows_.size()))
        return;
    // With three rows, y = 95 gives 2.375 and so row 2, and a y above the first row counts as row
    // 0. At 130 the index is 3, which hits no row and only takes the highlight away; past 147 the
    // tap is ignored.
    const auto index = size_t(std::max(0, truncateToInt(y / rowPitch)));
    Row* hit = index < rows_.size() ? rows_[index] : nullptr;
    if (!hit)
        light(nullptr);
    else if (hit->select)
        edit(*hit, hit->pointer().x());
    else
        select(*hit);
    // Decided last, because an edit above may just have cleared saved_.
    btnConfig.setVisible(hit && saved_);
}

void myTimerWeek::select(Row& row)
{
    selected_ = &row;
    light(&row);
    btnDelete.setVisible(true);
    timeField_.setVisible(false);
}

void myTimerWeek::edit(Row& row, double x)
{
    // The row is split at 75 and 210 into time, name and days. At x = 250 the day is 2, whose
    // column spans 238 to 266; past 406 no day is hit and nothing becomes unsaved.
    const bool onTime = x < Row::nameColumn.left();
    btnDelete.setVisible(false);
    timeField_.setVisible(onTime);
    if (onTime) {
        timeField_.init(row.hours(), row.minutes());
        timeField_.setState(true);
    } else if (x < Row::dayColumn(1).left()) {
        row.nameInput.focus();
    } else if (row.toggleDayAt(x)) {
        markUnsaved();
    }
}

void myTimerWeek::markSaved()
{
    saved_ = true;
    btnSave.mcFocus.setVisible(false);
}

/// Config waits for the save: a recording leaves the page, and the rows with their edits are gone.
void myTimerWeek::markUnsaved()
{
    saved_ = false;
    btnSave.mcFocus.setVisible(true);
    btnConfig.setVisible(false);
}

// Needs a loaded list. Starting from a copy keeps the fields that a row does not show, and
// paramTimer itself stays unchanged.
std::vector<WeekTimerAction> myTimerWeek::editedActions() const
{
    std::vector<WeekTimerAction> actions = *paramTimer;
    for (const Row* row : rows_)
        row->getParam(actions[row->n]);
    return actions;
}

void myTimerWeek::addAction()
{
    if (!paramTimer)
        return;
    markUnsaved();
    // Collected before showActions discards the rows that hold the edits.
    auto actions = editedActions();
    actions.push_back(WeekTimerAction::fresh(largestID_ + 1));
    showActions(std::move(actions));
    select(*rows_.back());
    list_.reveal(selected_->y(), heightOf(rows_.size()));
}

void myTimerWeek::deleteAction()
{
    if (!selected_)
        return;
    auto actions = editedActions();
    // The index is read while the selection still stands. showActions then numbers the rest anew,
    // so once row 1 of 0, 1, 2 is removed, the old row 2 is row 1.
    actions.erase(actions.begin() + std::ptrdiff_t(selected_->n));
    showActions(std::move(actions));
}

void myTimerWeek::openScene()
{
    if (selected_ && Globals.cmdSceneTimerWeek) {
        const QString sceneID = param.text("ID") + ',' + paramTimer->at(selected_->n).ID();
        Globals.cmdSceneTimerWeek->initCmd(selected_->nameInput.text(), sceneID, true);
    }
}

void myTimerWeek::save()
{
    if (!paramTimer)
        return;
    btnSave.setColor(State::select);
    // Set before the answer, so that an edit made during the wait can clear it again.
    markSaved();

    // Builds the document anew at each call, so the answer handler can compare what the rows show
    // by then with what was sent.
    const auto document = [this] { return TimerXml::weekDocument(param.text("ID"), editedActions()); };
    const XmlElement sent = document();
    sender_.expectRoot([this, document, sent, actionsSent = !rows_.empty()](const XmlElement& answer) {
        auto actions = TimerXml::readWeek(answer, actionsSent);
        if (!actions)
            return;
        btnSave.setColor(State::unselect);
        // What the user has done while the box was answering stays, for the next save.
        if (document() != sent)
            return markUnsaved();
        // Needed again, for a day toggled on and off during the wait has cleared the flag although
        // the documents are equal.
        markSaved();
        showActions(std::move(*actions));
    });
    sender_.startSend(sent);
}

} // namespace lumo
