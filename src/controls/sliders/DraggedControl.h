#pragma once

#include "connections/RGBValue.h"
#include "connections/StatusControl.h"
#include "controls/PanelControl.h"
#include "controls/sliders/faces/Cursors.h"
#include "platform/Clock.h"
#include "platform/Touch.h"

#include <variant>

namespace lumo {

/// What a scene keeps of a gesture, besides its command.
struct SliderStep {
    QString label;
    QString value;
    QString DPT;
};

/// The cycle that every slider and the colour wheel go through. While a finger is down the control follows it at each
/// tick of the send timer and writes what has changed. Until the hold-off after the release has ended, the reports of
/// the house do not move it: they lag behind, and would pull it back.
class DraggedControl : public PanelControl, public StatusControl {
public:
    void setParam(const ControlParams& params, const QString& nodeID) override;
    void deleteListener() override;
    void setStatus(const KNXEvent& event) final;

protected:
    /// When a drag writes for the first time. One that waits for the release always writes then.
    enum class FirstWrite { atPress, atTick, atRelease };

    /// What the control stands at.
    using Setting = std::variant<double, RGBValue>;

    explicit DraggedControl(FirstWrite firstWrite);

    /// Reads `param` and builds the drawing; answers the cursor.
    virtual SliderCursor& build() = 0;
    /// Brings `objStatus` up to date.
    virtual void merge(const ValueEvent& report) = 0;
    /// Makes what the house has reported the control's setting.
    virtual void takeStatus() = 0;
    virtual void followFinger() = 0;
    /// Draws the setting.
    virtual void setAff() = 0;
    /// Nothing while there is no value to write.
    virtual std::optional<Setting> setting() const = 0;
    /// Writes the setting and answers the command.
    virtual QString write() = 0;
    virtual SliderStep sceneStep() const = 0;

    virtual void gestureBegins() {}
    virtual void statusHeldBack() { redraw(); }
    virtual void holdOffEnds() { showStatus(); }

    /// A press on this node starts a drag.
    void dragBy(Node& handle);
    /// A press on this node changes the setting once and writes it.
    void stepBy(Node& key, std::function<void()> step);

    /// Draws the setting and the blocking.
    void redraw();
    /// Lets the next write through, even if it repeats the last one.
    void clearFilter() { valeur_old.reset(); }
    bool dragging() const { return sendTimer_.running(); }
    QString int_ID() const { return param.text("int_ID"); }

    /// The control is blocked, as of the last redraw.
    bool inactif = false;

private:
    bool beginGesture();
    void beginDrag();
    void tick();
    void endGesture(Release release);
    void showStatus();
    void paintCursor();
    void SendValeur();
    void record() const;

    const FirstWrite firstWrite_;
    QString ID;
    SliderCursor* cursor_ = nullptr;
    bool flag_Press = false;
    bool retired_ = false;
    std::optional<Setting> valeur_old;
    QString v_send_txt;
    Timer sendTimer_;
    Timer holdOff_;
    Subscription release_;
};

} // namespace lumo
