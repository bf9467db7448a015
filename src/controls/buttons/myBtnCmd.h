#pragma once

#include "connections/StatusControl.h"
#include "controls/PanelControl.h"
#include "controls/buttons/ButtonCommand.h"
#include "controls/buttons/ButtonFace.h"
#include "platform/Clock.h"
#include "shell/services/LangElem.h"
#include "shell/services/State.h"
#include "shell/services/mySymbol.h"

namespace lumo {

/// The command button, around its origin. With parameters it writes, repeats, follows its blocking addresses and
/// records scene steps; without, it is a plain button that only calls its slots:
///
///     auto& back = add<myBtnCmd>(buttonShape("myBtnLineSmall_1_4_Left"), "<<");
///     auto& more = add<myBtnCmd>(ButtonShape{48, 40}, Pictogram::Plus);
///     back.f_onPress = [this](myBtnCmd&) { ... };
class myBtnCmd : public PanelControl, public StatusControl, public LangElem {
public:
    explicit myBtnCmd(const ButtonShape& shape, const QString& caption = {});
    myBtnCmd(const ButtonShape& shape, Pictogram pictogram);

    void setParam(const ControlParams& params, const QString& nodeID) override;
    /// A press that is still held ends as usual. Its release is written even if the button is destroyed meanwhile.
    void deleteListener() override;
    void setStatus(const KNXEvent& event) override;
    void setText() override;

    /// `select`, `unselect`, or `inactif`, in which it refuses presses.
    void setColor(State state);
    /// Shown as it stands.
    void setCaption(const QString& caption);
    const QString& caption() const { return texte.text(); }
    void setPictogram(Pictogram pictogram);
    /// While it is held, the press comes again at this period. Less than a millisecond, or NaN, is never.
    void setRepeat(double periodMs);

    /// Where it takes presses, in its own coordinates.
    QRectF touchArea() const { return mcZn.bounds(); }
    void setTouchHeight(double height);

    /// Called at the press and at each repeat.
    CallbackSlot<myBtnCmd&> f_onPress;
    CallbackSlot<myBtnCmd&> f_onRelease;

    QString ID;
    /// It is painted `select`.
    bool select = false;
    /// The owner paints it, so a press and a release leave its look alone.
    bool btnNotUnselect = false;

    Zone& mcZn;
    const ButtonFace face;
    mySymbol& mcSymbol;
    Text& texte;

private:
    void press();
    void sendStep(double delay);
    void release();
    void setAff();
    void arrange();
    ButtonCommand command() const { return {param, ID, opacity() != 1}; }

    ButtonShape shape_;
    /// It is painted `inactif`.
    bool inactif = false;
    std::optional<Timer> myTimerRepeat;
};

} // namespace lumo
