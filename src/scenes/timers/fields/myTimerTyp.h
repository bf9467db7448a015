/*
 * Offers a row of choices of which one is selected, with `type` holding its value. The
 * constructor, init() and a press all go through selectOnly(), so pressing the selected button
 * again leaves it selected.
 */
#pragma once

#include "scenes/timers/fields/OptionList.h"

namespace lumo {

/// How a timer repeats: one choice out of three. Captions and values are each joined by commas.
class myTimerTyp : public OptionList {
public:
    myTimerTyp(const QString& label, const QString& captions, const QString& values, const QString& first)
        : label_(addFieldLabel(label))
    {
        // The buttons must exist before init(), which captions and selects them.
        addButtons(values.split(','), slot(indent, 122.5), 3);
        init(first, label, captions);
    }

    void init(const QString& value, const QString& label, const QString& captions)
    {
        initTxt(label, captions);
        selectOnly(value);
    }

    void initTxt(const QString& label, const QString& captions)
    {
        label_.setText(label);
        setCaptions(captions.split(','));
    }

    QString type;

private:
    void selectOnly(const QString& value)
    {
        // Set first, because the test below reads it. A value that no button has still becomes
        // `type`, with nothing selected.
        type = value;
        selectWhere([this](const QString& each) { return each == type; });
    }

    QString choose(OptionButton& button) override
    {
        selectOnly(button.valeur);
        return type;
    }

    Text& label_;
};

} // namespace lumo
