#pragma once

#include "platform/Text.h"

class QInputMethodEvent;
class QKeyEvent;
class QTextLayout;

namespace lumo {

/// One line of editable text. A press puts the caret under the finger and brings up the soft keyboard; a press
/// anywhere else takes the keyboard away. Text that is longer than the box scrolls with the caret.
class TextInput : public Text {
public:
    /// What the soft keyboard should offer. `literal` is for addresses and logins: no capitals or corrections by
    /// itself.
    enum class Keyboard { text, literal, digits };

    explicit TextInput(const QRectF& box, const TextStyle& style = {}, Keyboard keyboard = Keyboard::text);

    /// The user has changed the text.
    CallbackSlot<> onChange;
    CallbackSlot<> onEnter;
    CallbackSlot<> onFocusLost;

    /// Shows a dot for every character.
    void setMasked(bool masked) { change(masked_, masked); }
    void setMaxLength(int length) { maxLength_ = length; }
    void setKeyboard(Keyboard keyboard) { keyboard_ = keyboard; }

    /// Takes the keyboard, with the caret behind the last character.
    void focus();
    void unfocus();
    bool focused() const;
    /// What is typed next replaces the whole text.
    void selectAll();

    QString shownText() const override;

protected:
    void paint(QPainter& painter, const Ink& ink) const override;

private:
    friend class Screen;

    void handleKey(const QKeyEvent& key);
    void handleInputMethod(const QInputMethodEvent& event);
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const;
    void focusLost();

    int caret() const;
    void moveCaret(int position);
    /// The neighbouring caret position, never inside a character.
    int neighbour(int direction) const;
    void replace(int from, int to, QString inserted);
    /// Lays the line out with the unfinished input in it, and answers where it starts.
    double layOut(QTextLayout& layout) const;
    QRectF caretRect() const;

    Keyboard keyboard_;
    bool masked_ = false;
    int maxLength_ = 255;
    int caret_ = 0;
    bool allSelected_ = false;
    QString preedit_;
};

} // namespace lumo
