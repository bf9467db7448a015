/*
 * Edits the timers of one day on a working list and sends the whole day to the box on saving.
 * initCmd has to come first, as it loads the list and creates the sender that saveTimer needs.
 * Adding, deleting and edits in the timer editor change timers_, rebuild the rows from it and mark
 * the day unsaved. saveTimer keeps a copy of what it sends, and timerSaved compares the list with
 * that copy to tell whether the user has gone on meanwhile. If not, the box's answer replaces the
 * list.
 */
#include "scenes/timers/day/myCmdTimer.h"

#include "scenes/editor/myCmdScene.h"
#include "scenes/panel/ScrollList.h"
#include "scenes/timers/day/DayHeader.h"
#include "scenes/timers/day/myLineTimer.h"
#include "scenes/timers/day/myParamTimer.h"
#include "scenes/timers/model/TimerXml.h"
#include "shell/services/Dates.h"

#include <algorithm>

namespace lumo {
namespace {

constexpr QRectF listWindow{0, 73, 240, 408};
constexpr QPointF firstRow{10, 25};
constexpr double rowPitch = myLineTimer::size.height();
/// So far below the last row the list still takes a tap.
constexpr double tapMargin = 27;
/// The list scrolls when its rows, with that margin, are taller than this.
constexpr double fittingHeight = 366;
constexpr double buttonsY = 511;

} // namespace

myCmdTimer::myCmdTimer(double w, double h)
    : EditorPanel(w, h), header_(fond.addPart<DayHeader>("header")),
      list_(content.addPart<ScrollList>("list", listWindow, ScrollList::anyTravel)),
      timerEditor_(fond.addPart<myParamTimer>("timerEditor")), btnNew(addButton(content, "btnNew", 113, buttonsY)),
      btnDelete(addButton(content, "btnDelete", 197, buttonsY)),
      btnConfig(addButton(content, "btnConfig", 303, buttonsY)), btnSave(addButton(content, "btnSave", 523, buttonsY)),
      btnCancel(addButton(content, "btnCancel", 607, buttonsY)), sceneEditor_(addPart<myCmdScene>("sceneEditor", w, h))
{
    timerEditor_.setX(listWindow.right());
    // An edit may change the time and with it the order, so the rows are built again rather than
    // repainted.
    timerEditor_.f_onChange = [this](CalendarTimer&, bool change) {
        buildRows();
        list_.scrollToTop();
        if (change)
            markUnsaved();
    };
    list_.onTap = [this](QPointF point) { tapList(point); };
    sceneEditor_.setX(0);
    sceneEditor_.setScale(1);
    sceneEditor_.f_onSaved = [this] { saveTimer(); };
    sceneEditor_.f_closed = [this] { stayOpenIfUnsaved(); };
    addDividers();
    wireButtons();
    setText();
    Globals.addLangElem(*this);
}

void myCmdTimer::addDividers()
{
    constexpr double margin = 12;
    Node& mcLine = fond.addPart("mcLine");
    mcLine.add<Shape>(QRectF(listWindow.right() + 2, margin, Look::hairline, listWindow.bottom() - 2 * margin));
    mcLine.add<Shape>(QRectF(margin, listWindow.bottom(), myFondTimer::rect.width() - 2 * margin, Look::hairline));
    codeCouleur.setElemColor(mcLine, codeCouleur.gris_5, 0.6);
}

void myCmdTimer::wireButtons()
{
    btnNew.lightWhilePressed([this] { addTimer(); });
    btnDelete.lightWhilePressed([this] { deleteTimer(); });
    btnConfig.lightWhilePressed([this] { openScene(); });
    btnConfig.setVisible(false);
    btnSave.f_onPress = [this] { saveTimer(); };
    btnCancel.lightWhilePressed([this] {
        f_close();
        cmd_f_close(true);
    });
}

void myCmdTimer::setText()
{
    btnNew.setCaption(Txt.t_btn_3);
    btnDelete.setCaption(Txt.t_btn_4);
    btnConfig.setCaption(Txt.t_btn_5);
    btnSave.setCaption(Txt.t_btn_1);
    btnCancel.setCaption(Txt.t_btn_2);
    header_.show(Day);
}

// When maxID is NaN the comparison is false and lastID_ becomes NaN, which makes addTimer refuse.
// With 40 from the calendar and 42 already sent, it becomes 42.
void myCmdTimer::initCmd(QDate day, const CalendarTimers& records, double maxID)
{
    Day = day;
    // The calendar may not have heard of the latest save yet, and an identifier given twice overwrites a timer.
    lastID_ = maxID < highestSentID_ ? highestSentID_ : maxID;
    timers_ = records;
    deletedIDs_.clear();
    current_.reset();
    Globals.ID_Fonction = "-1";
    Globals.ID_Cmd = "-1";
    sceneEditor_.f_close();
    fade.open();

    const bool editable = day >= Dates::today();
    for (myBtnCommand* button : {&btnSave, &btnNew, &btnDelete})
        button->setVisible(editable);
    timerEditor_.setActif(editable);
    timerEditor_.timerDate = day;
    sender_.emplace(Globals.setURLBox(Globals.URL_saveTimer));
    sender_->expectRoot([this](const XmlElement& answer) { timerSaved(answer); });

    setText();
    list_.clear();
    btnSave.setColor(State::unselect);
    showAsSaved();
}

void myCmdTimer::f_close()
{
    fond.setColor(State::unselect);
    timerEditor_.hide();
    // When the fade reports false, the rows are taken down here at once.
    if (!fade.close())
        removeElem();
    sceneEditor_.f_close();
}

void myCmdTimer::removeElem()
{
    rows_.clear();
    list_.clear();
    fade.reset();
}

void myCmdTimer::buildRows()
{
    // The row pointers go before the nodes they point to. Timers with equal times keep their
    // order, as the sort is stable, and the selection survives because it is looked up by record
    // and not by row.
    rows_.clear();
    list_.rows.removeChildren();
    std::ranges::stable_sort(timers_, {}, &CalendarTimer::time);
    for (const auto& timer : timers_) {
        auto& row = list_.rows.add<myLineTimer>(timer, Day);
        row.setPosition(firstRow + QPointF(0, rowPitch * double(rows_.size())));
        row.setColor(timer == current_ ? State::select : State::unselect);
        rows_.push_back(&row);
    }
    // The 42 by which the window exceeds the fitting height is added, so that scrolling starts at
    // the right count. Eight rows give 320 + 27 + 42 = 389, within the window's 408; nine give
    // 429, which is 21 too tall.
    list_.setExtent(rowPitch * double(rows_.size()) + tapMargin + listWindow.height() - fittingHeight);
}

void myCmdTimer::showAsSaved()
{
    // The mark has to go first, since reloadEditor offers btnConfig only without it. The copy in
    // onBox_ is what stayOpenIfUnsaved later compares with.
    btnSave.mcFocus.setVisible(false);
    buildRows();
    list_.scrollToTop();
    reloadEditor();
    onBox_ = document();
}

void myCmdTimer::reloadEditor()
{
    if (current_)
        timerEditor_.init(current_);
    else
        timerEditor_.hide();
    btnConfig.setVisible(current_ && !btnSave.mcFocus.visible());
}

void myCmdTimer::tapList(QPointF point)
{
    if (point.y() < firstRow.y() || point.y() > firstRow.y() + rowPitch * double(rows_.size()) + tapMargin)
        return;
    // The first row whose lower edge is not above the point is the one tapped. At y = 70 the first
    // row ends at 65 and the second at 105, so it is the second. A point in the margin below the
    // last row finds none.
    const auto tapped = std::ranges::find_if(rows_, [&](const auto* row) { return point.y() <= row->y() + rowPitch; });
    const bool hit = tapped != rows_.end();
    if (hit)
        current_ = (*tapped)->select ? nullptr : (*tapped)->param;
    for (myLineTimer* row : rows_)
        row->setColor(hit && row->param == current_ ? State::select : State::unselect);

    if (!hit)
        return timerEditor_.hide();
    reloadEditor();
    if (current_) {
        sceneTitle_ = current_->t_name();
        Globals.ID_Fonction = current_->ID();
    }
}

/// A timer's scene can only be edited while the box has the timer as it is shown.
void myCmdTimer::markUnsaved()
{
    btnSave.mcFocus.setVisible(true);
    btnConfig.setVisible(false);
}

void myCmdTimer::addTimer()
{
    if (!std::isfinite(lastID_))
        return;
    // The identifier is raised before use: after 41 the new timer gets 42 and the next one 43. The
    // new timer is not selected.
    timers_.push_back(std::make_shared<CalendarTimer>(CalendarTimer::fresh(++lastID_, Day)));
    markUnsaved();
    buildRows();
    reloadEditor();
}

void myCmdTimer::deleteTimer()
{
    if (const auto timer = std::exchange(current_, {})) {
        deletedIDs_ << timer->ID();
        std::erase(timers_, timer);
    }
    markUnsaved();
    buildRows();
    list_.scrollToTop();
    reloadEditor();
}

void myCmdTimer::openScene()
{
    if (current_)
        sceneEditor_.initCmd(sceneTitle_, current_->ID(), true);
}

/// Leaving the scene editor after a recording opens the page anew, which closes this editor as well. A new name, which
/// raises no mark, would go with it.
void myCmdTimer::stayOpenIfUnsaved()
{
    // Comparing whole documents also finds a changed name, which the save button does not show.
    // The rows are built again below because closing may have dropped them.
    if (fade.isOpen() || document() == onBox_)
        return;
    fade.open();
    markUnsaved();
    buildRows();
    reloadEditor();
}

XmlElement myCmdTimer::document() const
{
    return TimerXml::dayDocument(Day, deletedIDs_, timers_);
}

void myCmdTimer::saveTimer()
{
    if (!sender_)
        return;
    btnSave.setColor(State::select);
    // std::fmax passes over a NaN, so the first save simply takes lastID_, and later ones never
    // lower the value.
    highestSentID_ = std::fmax(highestSentID_, lastID_);
    sent_ = {document(), deletedIDs_.size(), !timers_.empty()};
    sender_->startSend(sent_.document);
}

void myCmdTimer::timerSaved(const XmlElement& answer)
{
    auto saved = TimerXml::readSavedDay(answer, sent_.anyTimer);
    if (!saved)
        return;
    btnSave.setColor(State::unselect);
    const bool edited = document() != sent_.document;
    // Only the deletions that were sent are dropped. If two went out and a third followed while
    // waiting, mid(2) keeps the third. The count is then zero, so another answer to the same save
    // drops none.
    deletedIDs_ = deletedIDs_.mid(std::exchange(sent_.deletions, 0));
    if (edited) {
        // The user has gone on while the box was answering. That work stays, for the next save.
        lastID_ = std::fmax(lastID_, saved->maxID);
        return markUnsaved();
    }

    timers_ = std::move(saved->timers);
    lastID_ = saved->maxID;
    if (current_) {
        // The answer brought new record objects, so the selected timer is found again by its
        // identifier. If the box no longer lists it, nothing stays selected.
        const auto same = std::ranges::find(timers_, current_->ID(), &CalendarTimer::ID);
        current_ = same == timers_.end() ? nullptr : *same;
        sceneTitle_ = current_ ? current_->t_name() : QString();
    }
    showAsSaved();
}

} // namespace lumo
