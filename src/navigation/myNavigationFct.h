#pragma once

#include "data/store/Records.h"
#include "platform/Node.h"
#include "shell/services/State.h"

namespace lumo {

/// The button of a category on the navigation panel. Buttons are laid edge to edge: the gap is part of each.
class myNavigationFct : public Node {
public:
    static constexpr double size = 64;
    static constexpr double gap = 5;

    explicit myNavigationFct(std::shared_ptr<ThemeRecord> record);

    /// Whether a tap at this point of the parent's coordinates chooses it. A dimmed button is never chosen.
    bool takes(QPointF point) const { return enabled() && bounds().contains(point); }
    bool enabled() const { return opacity() == 1; }
    void setColor(State state);

    const std::shared_ptr<ThemeRecord> param;
    const QString ID_cat;
    bool select = false;
};

/// Paints the first of the buttons that passes the test as selected and all others as unselected, and answers it.
template <class Button, class Test>
Button* selectFirst(const std::vector<Button*>& buttons, Test test)
{
    Button* chosen = nullptr;
    for (Button* button : buttons) {
        if (!chosen && test(*button))
            chosen = button;
        button->setColor(button == chosen ? State::select : State::unselect);
    }
    return chosen;
}

template <class Button>
void selectNone(const std::vector<Button*>& buttons)
{
    selectFirst(buttons, [](const Button&) { return false; });
}

/// Adds the parts that buttons and room rows share: the face `mcFond`, its faint rim `mcOmbre` and the outline
/// `mcExt` of the selected one.
void drawNavigationCard(Node& owner, const QRectF& rect, double radius);

} // namespace lumo
