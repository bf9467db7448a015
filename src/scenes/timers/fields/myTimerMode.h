#pragma once

#include "platform/Numbers.h"
#include "scenes/timers/fields/OptionList.h"
#include "shell/services/mySymbol.h"

namespace lumo {

/// The presence modes in which a timer runs: any of them, reported as their values joined by bars.
class myTimerMode : public OptionList {
public:
    /// The pictograms' numbers and the values are each joined by commas. All start selected.
    myTimerMode(const QString& label, const QString& pictograms, const QString& values)
    {
        const QRectF face = slot(indent, 60);
        const QStringList numbers = pictograms.split(',');
        addFieldLabel(label);
        addButtons(values.split(','), face, int(numbers.size()));
        for (qsizetype n = 0; OptionButton * button : buttons_) {
            auto& mcSymbol = button->addPart<mySymbol>("mcSymbol", 26);
            mcSymbol.setPosition(face.center());
            mcSymbol.show(toNumber(numbers.value(n++)));
        }
        init(values);
    }

    void init(const QString& mode)
    {
        selectWhere([&](const QString& value) { return mode.contains(value); });
    }

private:
    QString choose(OptionButton& button) override
    {
        button.setSelected(!button.select);
        return selectedValues().join('|');
    }
};

} // namespace lumo
