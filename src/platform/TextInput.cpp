/*
 * Edits the text of the base class through a caret, a select-all flag and a string of unfinished
 * input. Typed keys, pasting, deleting and input method commits all end in replace, which keeps
 * the length limit, moves the caret and reports the change. Painting, the caret rectangle and
 * presses do not use the base class's cached layout: each lays the line out anew with layOut, so
 * that they agree on where it starts. Which input has the focus is known to the Screen alone.
 */
#include "platform/TextInput.h"

#include "platform/Screen.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace lumo {
namespace {

constexpr double caretWidth = 1.5;

int lengthOf(const QString& text)
{
    return static_cast<int>(text.size());
}

} // namespace

TextInput::TextInput(const QRectF& box, const TextStyle& style, Keyboard keyboard)
    : Text(box, style), keyboard_(keyboard)
{
    // The position is measured first, because focus moves the caret to the end and may scroll a
    // long line away from under the finger. For the same reason the measured caret is set last.
    onPress = [this] {
        QTextLayout layout;
        const double start = layOut(layout);
        const int pressed = layout.lineAt(0).xToCursor(pointer().x() - start);
        focus();
        moveCaret(pressed);
    };
}

void TextInput::focus()
{
    moveCaret(lengthOf(text()));
    if (Screen* screen = Screen::current())
        screen->setFocus(this);
}

void TextInput::unfocus()
{
    // Being focused implies that there is a current screen, so it needs no check of its own.
    if (focused())
        Screen::current()->setFocus(nullptr);
}

bool TextInput::focused() const
{
    return Screen::current() && Screen::current()->focus() == this;
}

void TextInput::selectAll()
{
    // moveCaret clears the flag, so the flag must be set after it. The caret at the end is also
    // what paint relies on to draw the selection.
    moveCaret(lengthOf(text()));
    allSelected_ = true;
}

void TextInput::focusLost()
{
    // Unfinished input is dropped, not committed. The caret goes to the start so that a long text
    // shows its beginning again, and the owner is told last, when the state is settled.
    preedit_.clear();
    moveCaret(0);
    onFocusLost();
}

QString TextInput::shownText() const
{
    // One dot for each UTF-16 unit, so that a caret position means the same in the shown text as
    // in the real one.
    return masked_ ? QString(text().size(), u'•') : text();
}

int TextInput::caret() const
{
    // The owner may have put a shorter text in since.
    return std::min(caret_, lengthOf(text()));
}

// Any move of the caret ends the selection of the whole text.
void TextInput::moveCaret(int position)
{
    caret_ = position;
    allSelected_ = false;
    repaint();
}

// Steps over a letter and its combining accent as one. At either end of the text no boundary is
// found and the caret stays, so that Backspace at the start gets an empty range.
int TextInput::neighbour(int direction) const
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text());
    characters.setPosition(caret());
    const qsizetype found = direction < 0 ? characters.toPreviousBoundary() : characters.toNextBoundary();
    return found < 0 ? caret() : static_cast<int>(found);
}

// The single way in for edits by the user. The range may lie outside the text and is clamped;
// while everything is selected it is ignored and the whole text is replaced.
void TextInput::replace(int from, int to, QString inserted)
{
    const QString before = text();
    from = allSelected_ ? 0 : std::clamp(from, 0, lengthOf(before));
    to = allSelected_ ? lengthOf(before) : std::clamp(to, from, lengthOf(before));

    // Control characters vanish without a blank in their place: a pasted line break joins the two
    // lines.
    inserted.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    // With a limit of 10, a text of 8 and a range of 2, there is room for 10 - 8 + 2 = 4. If the
    // owner has set a longer text, the room is never below zero.
    inserted.truncate(std::max(0, maxLength_ - lengthOf(before) + to - from));
    // The cut may have split a surrogate pair, and half a character must not stay.
    if (!inserted.isEmpty() && inserted.back().isHighSurrogate())
        inserted.chop(1);

    setText(before.left(from) + inserted + before.mid(to));
    moveCaret(from + lengthOf(inserted));
    // Reported only once text and caret are both in place, since the listener may read or replace
    // the text.
    if (text() != before)
        onChange();
}

void TextInput::handleKey(const QKeyEvent& key)
{
    if (key.matches(QKeySequence::SelectAll))
        return selectAll();
    if (key.matches(QKeySequence::Paste))
        return replace(caret(), caret(), QGuiApplication::clipboard()->text());

    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A listener for Enter takes over entirely: the focus then stays unless the listener gives
        // it up.
        return onEnter ? onEnter() : unfocus();
    case Qt::Key_Escape:
        return unfocus();
    case Qt::Key_Backspace:
        return replace(neighbour(-1), caret(), {});
    case Qt::Key_Delete:
        return replace(caret(), neighbour(1), {});
    case Qt::Key_Left:
        return moveCaret(neighbour(-1));
    case Qt::Key_Right:
        return moveCaret(neighbour(1));
    case Qt::Key_Home:
        return moveCaret(0);
    case Qt::Key_End:
        return moveCaret(lengthOf(text()));
    default:
        // Keys such as Tab carry a control character as their text and must not type anything.
        if (!key.text().isEmpty() && key.text().front().category() != QChar::Other_Control)
            replace(caret(), caret(), key.text());
    }
}

// Unfinished input is kept apart from the text, so onChange stays silent until something is
// committed.
void TextInput::handleInputMethod(const QInputMethodEvent& event)
{
    change(preedit_, event.preeditString());
    if (!event.commitString().isEmpty() || event.replacementLength() > 0) {
        // The start counts from the caret and may be negative: caret 5, start -3 and length 3
        // replace the characters from 2 to 5.
        const int from = caret() + event.replacementStart();
        replace(from, from + event.replacementLength(), event.commitString());
    }
}

QVariant TextInput::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImHints: {
        Qt::InputMethodHints hints;
        hints.setFlag(Qt::ImhPreferNumbers, keyboard_ == Keyboard::digits);
        if (masked_ || keyboard_ != Keyboard::text)
            hints |= Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText;
        if (masked_)
            hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData;
        return hints.toInt();
    }
    case Qt::ImCursorRectangle:
        return screenTransform().mapRect(caretRect());
    case Qt::ImSurroundingText:
        // The input method gets dots for a masked text, never the text itself.
        return shownText();
    case Qt::ImCursorPosition:
    // Both positions are the caret, so a selection of the whole text is not reported to the input
    // method.
    case Qt::ImAnchorPosition:
        return caret();
    case Qt::ImMaximumTextLength:
        return maxLength_;
    default:
        return {};
    }
}

double TextInput::layOut(QTextLayout& layout) const
{
    layout.setText(shownText().insert(caret(), masked_ ? QString(preedit_.size(), u'•') : preedit_));
    layout.setFont(textFont(style().size, style().weight, style().letterSpacing));
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    // The caret's width is included so that it still fits behind the last character.
    const double width = line.cursorToX(lengthOf(layout.text())) + caretWidth;
    if (width <= box().width())
        return lineStart(width);
    const double beforeCaret = line.cursorToX(caret() + lengthOf(preedit_)) + caretWidth;
    return box().left() - std::max(0.0, beforeCaret - box().width());
}

QRectF TextInput::caretRect() const
{
    QTextLayout layout;
    const double start = layOut(layout);
    const double height = style().size * 1.2;
    // The caret stands behind the unfinished input, not at its start.
    return {start + layout.lineAt(0).cursorToX(caret() + lengthOf(preedit_)), box().center().y() - height / 2,
            caretWidth, height};
}

void TextInput::paint(QPainter& painter, const Ink& ink) const
{
    QTextLayout layout;
    const double start = layOut(layout);
    const QTextLine line = layout.lineAt(0);
    const QColor colour = ink.apply(style().colour);

    painter.save();
    // A scrolled line begins left of the box and may run out at the right.
    painter.setClipRect(inkBounds(), Qt::IntersectClip);
    if (focused()) {
        const QRectF bar = caretRect();
        painter.fillRect(bar, colour);
        // The tint reaches from the start of the line to the caret, which is at the end while
        // everything is selected. The text is drawn over it later.
        if (allSelected_)
            painter.fillRect(QRectF(QPointF(start, bar.top()), bar.bottomLeft()), ink.apply(style().colour, 0.25));
        const double preeditStart = start + line.cursorToX(caret());
        if (!preedit_.isEmpty())
            painter.fillRect(QRectF(preeditStart, bar.bottom() - 1, bar.left() - preeditStart, 1), colour);
    }
    painter.setPen(colour);
    layout.draw(&painter, {start, baseline(style().size) - line.ascent()});
    painter.restore();
}

} // namespace lumo
