#pragma once

#include "scenes/timers/fields/TimerField.h"

namespace lumo {

/// One choice of an option list. It is tinted as a whole, so only its fill and its outline tell that it is selected.
class OptionButton : public Node {
public:
    OptionButton(const QRectF& rect, QString value);

    void setSelected(bool selected);

    const QString valeur;
    bool select = false;

private:
    Shape& mcFond;
    Shape& mcExt;

public:
    Text& texte;
};

/// The buttons `btn0`, `btn1` and so on, each standing for a value.
class OptionList : public TimerField {
public:
    void setState(bool on) override;

    /// The field's text after every press on a button.
    CallbackSlot<const QString&> f_onPress;

protected:
    /// Adds a button for each value. They fill rows of that many columns, starting with `first`.
    void addButtons(const QStringList& values, const QRectF& first, int columns);
    void setCaptions(const QStringList& captions);
    /// Selects the buttons whose value passes the test, and paints the list as usable.
    void selectWhere(const std::function<bool(const QString&)>& chosen);
    QStringList selectedValues() const;

    /// Changes the selection for a press on this button and answers the field's text.
    virtual QString choose(OptionButton& button) = 0;

    std::vector<OptionButton*> buttons_;

private:
    void setColor(State state);
};

} // namespace lumo
