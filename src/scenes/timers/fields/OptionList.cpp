/*
 * Lays out a grid of option buttons and keeps their selection. A press goes to choose, which
 * returns the text that f_onPress then hands to the owner. Selection lives in the buttons
 * themselves, while colours are applied to the whole list by setColor, so it runs after a change
 * of selection.
 */
#include "scenes/timers/fields/OptionList.h"

#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr double gap = 4;

} // namespace

OptionButton::OptionButton(const QRectF& rect, QString value)
    : valeur(std::move(value)), mcFond(addPart<Shape>("mcFond", roundedRect(rect, Look::fieldRadius))),
      mcExt(addPart<Shape>("mcExt", mcFond.path(), Stroke{1.2})),
      texte(addPart<Text>("texte", rect.adjusted(4, 0, -4, 0), TextStyle{.align = Align::centre}))
{
    // The touch area reaches 2 beyond the button on each side, half the gap of 4, so neighbouring
    // areas meet without a dead strip.
    addPart<Zone>("mcZn", rect.adjusted(-gap / 2, -gap / 2, gap / 2, gap / 2));
    mcFond.setOpacity(0.22);
    setSelected(false);
}

void OptionButton::setSelected(bool selected)
{
    select = selected;
    mcFond.setVisible(selected);
    mcExt.setOpacity(selected ? 1 : 0.45);
}

void OptionList::addButtons(const QStringList& values, const QRectF& first, int columns)
{
    for (int n = 0; n < values.size(); ++n) {
        auto& button = addPart<OptionButton>("btn" + std::to_string(n), first, values[n]);
        // With 7 columns, button 9 lands in row 1, column 2, both counted from zero.
        const auto [row, column] = std::div(n, columns);
        button.setPosition(column * (first.width() + gap), row * (first.height() + gap));
        button.onPress = [this, &button] {
            // This is checked at each press, so setState and owners can lock the list without
            // touching the buttons.
            if (!actif)
                return;
            const QString text = choose(button);
            setColor(State::set);
            f_onPress(text);
        };
        buttons_.push_back(&button);
    }
}

void OptionList::setCaptions(const QStringList& captions)
{
    for (qsizetype n = 0; OptionButton * button : buttons_)
        button->texte.setText(captions.value(n++));
}

void OptionList::selectWhere(const std::function<bool(const QString&)>& chosen)
{
    for (OptionButton* button : buttons_)
        button->setSelected(chosen(button->valeur));
    setColor(State::set);
}

// The values come in the order of the buttons, not in that of the presses.
QStringList OptionList::selectedValues() const
{
    QStringList values;
    for (const OptionButton* button : buttons_) {
        if (button->select)
            values << button->valeur;
    }
    return values;
}

void OptionList::setState(bool on)
{
    actif = on;
    setColor(on ? State::set : State::inactif);
}

void OptionList::setColor(State state)
{
    std::vector<bool> selected;
    for (const OptionButton* button : buttons_)
        selected.push_back(button->select);
    codeCouleur.setColorList(*this, state, selected);
}

} // namespace lumo
