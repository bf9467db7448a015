/*
 * Edits a timer's name in a text input that the field focuses and unfocuses itself. press()
 * switches between typing and rest, and setColor() keeps `select` in step with the look, also when
 * the input loses the focus by other means.
 */
#include "scenes/timers/fields/myTimerName.h"

#include "shell/services/codeCouleur.h"

#include <limits>

namespace lumo {

myTimerName::myTimerName(const QString& label) : label_(addFieldLabel(label)), txt(addBox())
{
    txt.setMaxLength(std::numeric_limits<int>::max());
    txt.onChange = [this] { f_onChange(txt.text()); };
    txt.onFocusLost = [this] { setColor(State::unselect); };
    onPress = [this] { press(); };
    setColor(State::unselect);
}

TextInput& myTimerName::addBox()
{
    const QRectF box = slot(indent, rowWidth);
    addPart<Shape>("mcFond", roundedRect(box, Look::fieldRadius));
    auto& input = addPart("mcTxt").addPart<TextInput>("txt", box.adjusted(12, 0, -12, 0), TextStyle{Look::headingText});
    addPart<Zone>("mcZn", box);
    return input;
}

void myTimerName::setState(bool on)
{
    actif = on;
    txt.unfocus();
    // Comes after unfocus(), whose onFocusLost handler paints the field as unselected and could
    // otherwise undo the grey.
    setColor(on ? State::unselect : State::inactif);
}

void myTimerName::unselect()
{
    txt.unfocus();
    setColor(State::unselect);
}

void myTimerName::press()
{
    if (!actif)
        return;
    // The listener runs before `select` is read, so if it calls unselect() on this field, the
    // press starts the typing instead of ending it.
    f_onPress();
    if (select)
        return unselect();
    txt.focus();
    setColor(State::select);
}

void myTimerName::setColor(State state)
{
    select = state == State::select;
    codeCouleur.setColorName(*this, state);
}

} // namespace lumo
