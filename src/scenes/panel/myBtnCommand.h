#pragma once

#include "platform/Signal.h"
#include "shell/services/Drawing.h"
#include "shell/services/State.h"
#include "shell/services/mySymbol.h"

namespace lumo {

/// The button of the editors, around its origin. It changes no colour by itself: its owner lights it.
class myBtnCommand : public Node {
public:
    enum class Type { txt, symbol };
    static constexpr QSizeF size{76, 36};

    /// For a `symbol`, the text is the number of the pictogram.
    explicit myBtnCommand(Type type = Type::txt, const QString& text = {});

    CallbackSlot<> f_onPress;
    /// The press has ended, anywhere on the screen.
    CallbackSlot<> f_onRelease;

    /// Fills both slots for a button that is lit for as long as it is pressed.
    void lightWhilePressed(CallbackSlot<> action);
    void setCaption(const QString& caption) { texte.setText(caption); }
    void setColor(State state);
    void setListener();
    void deleteListener();

    /// It is painted `select`.
    bool select = false;

private:
    Card card_;
    Subscription release_;

public:
    mySymbol& mcSymbol;
    Text& texte;
    /// The mark of unsaved changes, hidden until the owner shows it.
    Node& mcFocus;
};

} // namespace lumo
