/*
 * Draws a button with either a caption or a pictogram and passes its presses on to two slots. A
 * press subscribes to the next release on the screen, so `f_onRelease` follows even if the finger
 * has left the button.
 */
#include "scenes/panel/myBtnCommand.h"

#include "platform/Numbers.h"
#include "platform/Touch.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr QRectF face = centredRect(myBtnCommand::size.width(), myBtnCommand::size.height());

} // namespace

myBtnCommand::myBtnCommand(Type type, const QString& text)
    : card_(*this, face, {Look::fieldRadius, Look::buttonOutline}), mcSymbol(addPart<mySymbol>("mcSymbol", 24)),
      texte(addLabel(*this, "mcTxt", face.adjusted(4, 0, -4, 0), {.size = Look::smallText, .align = Align::centre})),
      mcFocus(addPart("mcFocus"))
{
    // The touch area is larger than the face: 80 by 44 against 76 by 36.
    addPart<Zone>("mcZn", face.adjusted(-2, -4, 2, 4));
    mcFocus.add<Shape>(card_.mcFond.path(), Stroke{2});
    mcFocus.add<Shape>(circle(face.topRight() + QPointF(-3, 2), 5));
    mcFocus.setVisible(false);
    mcSymbol.setVisible(type == Type::symbol);
    texte.parent()->setVisible(type == Type::txt);
    if (type == Type::symbol)
        mcSymbol.show(toNumber(text));
    else
        setCaption(text);
    setColor(State::unselect);
    setListener();
}

void myBtnCommand::lightWhilePressed(CallbackSlot<> action)
{
    f_onPress = [this, action] {
        setColor(State::select);
        action();
    };
    f_onRelease = [this] { setColor(State::unselect); };
}

void myBtnCommand::setColor(State state)
{
    codeCouleur.setColorBtnCmd(*this, state);
    // `select` is set only along with the colour, so the two agree as long as changes go through
    // here.
    select = state == State::select;
}

void myBtnCommand::setListener()
{
    onPress = [this] {
        // Subscribed before `f_onPress` runs, so that an action which calls `deleteListener` also
        // cancels the release.
        release_ = Touch::onNextRelease([this](Release) { f_onRelease(); });
        f_onPress();
    };
}

void myBtnCommand::deleteListener()
{
    onPress = {};
    release_.reset();
}

} // namespace lumo
