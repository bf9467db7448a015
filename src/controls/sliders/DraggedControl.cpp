/*
 * Carries a gesture from press to release and decides when the setting is drawn, written or
 * replaced by a report. A press passes beginGesture, then becomes either a timed drag or a single
 * step; endGesture starts the hold-off and, after a drag, makes the last write. Reports are merged
 * at once, but move the control only when no finger is down and the hold-off is over. Writes go
 * through SendValeur, which holds back a setting equal to the last one written.
 */
#include "controls/sliders/DraggedControl.h"

#include "connections/myConnections.h"
#include "shell/services/Globals.h"
#include "shell/services/SceneRecorder.h"

namespace lumo {

DraggedControl::DraggedControl(FirstWrite firstWrite)
    : firstWrite_(firstWrite), sendTimer_(Globals.dt_Send, [this] { tick(); }),
      holdOff_(
          Globals.dt_blocking_status, [this] { holdOffEnds(); }, Timer::Once)
{
}

void DraggedControl::setParam(const ControlParams& params, const QString& nodeID)
{
    param = params;
    ID = nodeID;
    cursor_ = &build();
    showStatus();
    // Listening starts last because setStatus ends in paintCursor, which needs the cursor_ that
    // build() answers.
    myConnections.setListener(int_ID(), *this, param);
}

void DraggedControl::deleteListener()
{
    // Makes beginGesture refuse a later press, which would start the stopped timers again.
    retired_ = true;
    sendTimer_.stop();
    holdOff_.stop();
    release_ = {};
    myConnections.clearListener(*this);
}

void DraggedControl::setStatus(const KNXEvent& event)
{
    merge(event.data);
    if (flag_Press || holdOff_.running())
        statusHeldBack();
    else
        showStatus();
}

void DraggedControl::showStatus()
{
    const std::optional<Setting> before = setting();
    takeStatus();
    // Going back to what was last written is a real command once the house has moved on.
    if (setting() != before)
        clearFilter();
    redraw();
}

void DraggedControl::redraw()
{
    inactif = objStatus.inactif;
    setAff();
    paintCursor();
}

void DraggedControl::paintCursor()
{
    cursor_->setColor(inactif ? State::inactif : flag_Press ? State::select : State::unselect);
}

void DraggedControl::dragBy(Node& handle)
{
    handle.onPress = [this] {
        if (beginGesture())
            beginDrag();
    };
}

void DraggedControl::stepBy(Node& key, std::function<void()> step)
{
    key.onPress = [this, step = std::move(step)] {
        if (!beginGesture())
            return;
        step();
        redraw();
        SendValeur();
    };
}

bool DraggedControl::beginGesture()
{
    if (inactif || retired_)
        return false;
    flag_Press = true;
    // The hold-off of the previous gesture would otherwise end under the finger and put the
    // control back to the reported status.
    holdOff_.stop();
    release_ = Touch::onNextRelease([this](Release release) { endGesture(release); });
    gestureBegins();
    paintCursor();
    return true;
}

void DraggedControl::beginDrag()
{
    sendTimer_.restart();
    followFinger();
    // With atRelease the filter is emptied instead, so the release writes even if the finger
    // returns to the setting last written.
    if (firstWrite_ == FirstWrite::atPress)
        SendValeur();
    else if (firstWrite_ == FirstWrite::atRelease)
        clearFilter();
}

void DraggedControl::tick()
{
    followFinger();
    if (firstWrite_ != FirstWrite::atRelease)
        SendValeur();
}

void DraggedControl::endGesture(Release release)
{
    // Read before sendTimer_ stops, because dragging() only asks whether that timer runs. A key
    // step has already written at the press.
    const bool dragged = dragging();
    flag_Press = false;
    sendTimer_.stop();
    holdOff_.restart();
    paintCursor();
    // A touch that was taken away chose nothing: no blind sets off because a window came up over the panel.
    if (release.cancelled)
        return;
    if (dragged) {
        followFinger();
        SendValeur();
    }
    record();
}

void DraggedControl::SendValeur()
{
    const std::optional<Setting> now = setting();
    // The exchange remembers the new setting while comparing the old one: after 20, another 20 is
    // held back and 21 is written.
    if (now && std::exchange(valeur_old, now) != now)
        v_send_txt = write();
}

void DraggedControl::record() const
{
    if (!Globals.modeRecScene || !Globals.SceneFunction || ID.isEmpty() || !param.has("int_ID") || !setting())
        return;
    const SliderStep step = sceneStep();
    Globals.SceneFunction->setSliderFunction(ID, cursor_->select, step.label, step.value, int_ID(), step.DPT,
                                             v_send_txt);
}

} // namespace lumo
