/*
 * Builds a row of selectable boxes with two arrows and leaves the stepping itself to the derived
 * class. pressBox() changes `selected_`, the arrows and the colours together and then calls
 * boxPressed(); an arrow hands the selected box to step() with 1 or -1. Derived constructors add
 * their boxes first and then call rest().
 */
#include "scenes/timers/fields/SteppedField.h"

#include "controls/buttons/myBtnCmd.h"

namespace lumo {
namespace {

constexpr double arrowWidth = smallLine.width / 6;
constexpr ButtonShape myBtnLineSmall_1_6_Up{arrowWidth, TimerField::rowHeight, Rounded::left};
constexpr ButtonShape myBtnLineSmall_Down{arrowWidth, TimerField::rowHeight, Rounded::right};

} // namespace

SteppedField::SteppedField(double arrowsX, int repeatMs)
    : mcBtnUp(addPart<myBtnCmd>("mcBtnUp", myBtnLineSmall_1_6_Up, Pictogram::ArrowUp)),
      mcBtnDown(addPart<myBtnCmd>("mcBtnDown", myBtnLineSmall_Down, Pictogram::ArrowDown))
{
    // Boxes stay dead until setState() of the derived class turns this on.
    actif = false;
    mcBtnUp.setX(arrowsX + arrowWidth / 2);
    mcBtnDown.setX(mcBtnUp.x() + arrowWidth);
    for (myBtnCmd* arrow : {&mcBtnUp, &mcBtnDown}) {
        arrow->setRepeat(repeatMs);
        arrow->f_onPress = [this](myBtnCmd& pressed) {
            if (selected_)
                step(*selected_, &pressed == &mcBtnUp ? 1 : -1);
        };
    }
    // Calls showArrows() and not rest(), because setColor() is still pure virtual while this
    // constructor runs.
    showArrows(false);
}

void SteppedField::deleteListener()
{
    TimerField::deleteListener();
    mcBtnUp.deleteListener();
    mcBtnDown.deleteListener();
}

Text& SteppedField::addBox(std::string name, const QRectF& rect, State whenSelected)
{
    Node& box = addPart(std::move(name));
    box.addPart<Shape>("mcFond", roundedRect(rect, Look::fieldRadius));
    box.addPart<Zone>("mcZn", rect);
    box.onPress = [this, whenSelected] { pressBox(whenSelected); };
    return addLabel(box, "mcTxt", rect.adjusted(3, 0, -3, 0), {.size = Look::headingText, .align = Align::centre});
}

void SteppedField::rest(State look)
{
    selected_.reset();
    showArrows(false);
    setColor(look);
}

void SteppedField::pressBox(State box)
{
    if (!reacts())
        return;
    // A second press on the selected box deselects it; a press on another box moves the selection
    // there directly.
    if (selected_ == box) {
        rest(State::unselect);
    } else {
        selected_ = box;
        showArrows(true);
        setColor(box);
    }
    boxPressed();
}

void SteppedField::showArrows(bool shown)
{
    mcBtnUp.setVisible(shown);
    mcBtnDown.setVisible(shown);
}

} // namespace lumo
