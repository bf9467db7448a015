/*
 * Turns presses on the graph's buttons and zones into a new range, window or cursor time, then has
 * the graph brought up to date. The zones depend on the mode: the strip answers in zoom mode, the
 * value scale in cursor mode, and the big graph differently in each. A drag runs through
 * `gesture_`, whose ticks follow the finger and whose end settles or undoes the change. `AT`
 * carries the chosen time between these steps, and a new range type takes its day from it.
 */
#include "monitoring/graph/model/Export.h"
#include "monitoring/graph/myGraphInfo.h"
#include "monitoring/graph/picker/myCalendar_Big.h"
#include "platform/Picture.h"
#include "platform/SaveDialog.h"
#include "platform/Screen.h"
#include "shell/services/Dates.h"
#include "shell/services/Globals.h"

namespace lumo {

void myGraphInfo::listen()
{
    buttons_.onType = [this](RangeType type) { chooseType(type); };
    buttons_.onMode = [this](GraphMode mode) { chooseMode(mode); };
    buttons_.onStep = [this](int direction) { step(direction); };
    buttons_.onDate = [this] { openPicker(); };
    buttons_.onCsv = [this] { exportCsv(); };
    buttons_.onPng = [] { SaveDialog::offer(setNameExport("png"), encodePng(Screen::current()->snapshot())); };

    // The strip's zone reaches out so that the window's edges can be taken hold of at its ends.
    const QRectF scale(-GraphLayout::scaleWidth, plots_.big.top(), GraphLayout::scaleWidth, plots_.big.height());
    addPart<Zone>("mcZn1", plots_.big).onPress = [this] { pressBigGraph(); };
    addPart<Zone>("mcZn2", plots_.strip.adjusted(-20, -6, 20, 6)).onPress = [this] { pressStrip(); };
    addPart<Zone>("mcZn3", scale).onPress = [this] { pressScale(); };
}

void myGraphInfo::chooseType(RangeType type)
{
    buttons_.selectType(type);
    // Read before `range_` is replaced, or every choice would look like the same type.
    const bool same = type == range_.dt_type;
    range_ = {type, range_.ownDay(AT)};
    if (same) {
        initDisplay();
    } else {
        // A whole window is left alone; a zoomed one is laid over the span on show.
        if (!window_.whole())
            window_.cover(shown_, range_);
        set_From_To();
    }
    startgetGraph();
}

void myGraphInfo::chooseMode(GraphMode mode)
{
    znMode = mode;
    buttons_.selectMode(mode);
    if (mode == GraphMode::curseur)
        cursors_.showVertical();
}

void myGraphInfo::step(int direction)
{
    const GraphRange next(range_.dt_type, range_.neighbour(direction));
    // At 15:00 a day that lasts until midnight refuses the step forward, since its end is not yet
    // past. Steps back are not limited here.
    if (direction > 0 && std::max(range_.to, next.from) >= Clock::now())
        return;
    range_ = next;
    AT = next.from;
    initDisplay();
    startgetGraph();
}

void myGraphInfo::openPicker()
{
    if (!Globals.Calendar)
        return;
    // The picker outlives the graph, whose panel may close while it is open.
    Globals.Calendar->f_OK = [graph = NodeRef(this)](qint64 date, TimeSpan period, TimeSpan window) {
        if (graph)
            graph->takePick(date, period, window);
    };
    Globals.Calendar->init(Dates::midnight(range_.ownDay(AT)), range_, shown_, range_.dt_type, false);
}

void myGraphInfo::takePick(qint64 date, TimeSpan period, TimeSpan window)
{
    AT = date;
    range_ = {range_.dt_type, Dates::dayOf(date)};
    // When the clocks change, the picker's day is not as long as the range.
    window_.cover(window == period ? range_ : window, range_);
    set_From_To();
    startgetGraph();
    setDateWindow();
}

void myGraphInfo::exportCsv() const
{
    if (excerpt_)
        SaveDialog::offer(setNameExport("csv"), csvText(*v_Graph, values_.infoType, *excerpt_).toUtf8());
}

void myGraphInfo::pressBigGraph()
{
    if (!buttons_.modesShown())
        return;
    if (znMode == GraphMode::curseur) {
        cursors_.showVertical();
        cursors_.showTime(true);
        if (values_.infoType == InfoType::cumulative)
            cursors_.showReadOuts(true);
        // Moves at once, so that a tap shorter than a tick places the cursor too.
        moveCursor();
        gesture_.begin([this] { moveCursor(); }, [this](Release) { moveCursor(); });
        return;
    }
    const double anchor = fingerX();
    const auto finish = [this, anchor](Release release) {
        plots_.hideBand();
        if (release.cancelled)
            return;
        // A drag to the left counts as well: from 300 to 120 it gives the start 120 and the width
        // 180.
        window_.zoom(std::min(anchor, fingerX()), std::abs(fingerX() - anchor));
        redrawWindow();
    };
    plots_.showBand(anchor, anchor);
    gesture_.begin([this, anchor] { plots_.showBand(anchor, fingerX()); }, finish);
}

void myGraphInfo::moveCursor()
{
    AT = shown_.timeAt(fingerX() / plots_.big.width());
    placeCursor();
    SetAffValues();
}

void myGraphInfo::pressStrip()
{
    if (znMode != GraphMode::zoom)
        return;
    // The copy must be taken before the first edit below, as a cancelled drag puts it back.
    const auto finish = [this, before = window_](Release release) {
        if (release.cancelled) {
            window_ = before;
            plots_.showWindow(window_);
            return;
        }
        editWindow(ZoomWindow::Step::stop);
        if (!cursors_.mcCurseur2.visible())
            AT = window_.times(range_).from;
        redrawWindow();
    };
    editWindow(ZoomWindow::Step::init);
    gesture_.begin([this] { editWindow(ZoomWindow::Step::move); }, finish);
}

void myGraphInfo::editWindow(ZoomWindow::Step step)
{
    window_.set_min_max(step, pointer().x());
    plots_.showWindow(window_, true);
    const double marker = cursors_.mcCurseur2.x();
    // Once a moving edge passes the marker both cursors hide, and pressStrip then sets `AT` to the
    // window's start on release.
    if (step == ZoomWindow::Step::move && (marker < window_.Window_xmin || marker > window_.Window_xmax))
        cursors_.hideVertical();
}

void myGraphInfo::pressScale()
{
    if (znMode != GraphMode::curseur)
        return;
    const auto follow = [this] {
        // Heights run from 0 at the bottom to minus the plot's height at the top: with the bottom
        // at 334, a finger at 200 gives -134.
        showLevel(std::clamp(pointer().y() - plots_.big.bottom(), -plots_.big.height(), 0.0));
    };
    // With the level already showing, a press may mean a drag or a dismissal. The release tells:
    // after a tick it is a drag, before one it hides the level, unless cancelled.
    const bool flagPress = cursors_.mcCurseur3.visible();
    if (!flagPress)
        follow();
    gesture_.begin(follow, [this, follow, flagPress](Release release) {
        if (!flagPress || gesture_.ticked())
            follow();
        else if (!release.cancelled)
            cursors_.hideHorizontal();
    });
}

void myGraphInfo::redrawWindow()
{
    set_From_To();
    setGraph();
    setDateWindow();
}

double myGraphInfo::fingerX() const
{
    return std::clamp(pointer().x(), 0.0, plots_.big.width());
}

} // namespace lumo
