/*
 * Runs a command button from touch to write. press() paints it, restarts the repeat timer and
 * calls sendStep(), which the timer calls again while the button is held; each step writes, calls
 * the owner's slot and records. release() arrives through a callback registered at the press and
 * ends the repeat. Status reports come in through setStatus() and may block the button, and
 * arrange() places caption and pictogram whenever one of them changes.
 */
#include "controls/buttons/myBtnCmd.h"

#include "connections/myConnections.h"
#include "platform/Touch.h"
#include "shell/services/Globals.h"
#include "shell/services/Txt.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr double leastTouchHeight = 40;
constexpr double unrecordableOpacity = 0.2;
constexpr double captionMargin = 4;
constexpr double pictogramGap = 6;

// Strictly above 40: the heights 46 and 51 get the larger pictogram and a two-line caption, 36
// does not.
bool isTall(const ButtonShape& shape)
{
    return shape.height > leastTouchHeight;
}

TextStyle captionStyle(const ButtonShape& shape)
{
    if (isTall(shape))
        return {.size = Look::bodyText, .align = Align::centre, .lines = 2};
    return {.size = Look::smallText, .align = Align::centre};
}

} // namespace

myBtnCmd::myBtnCmd(const ButtonShape& shape, const QString& caption)
    : mcZn(addPart<Zone>("mcZn")), face(*this, shape),
      mcSymbol(face.mcLogo.addPart<mySymbol>("mcSymbol", isTall(shape) ? 30 : 24)),
      texte(addLabel(*this, "mcTxt", shape.rect(), captionStyle(shape))), shape_(shape)
{
    setTouchHeight(std::max(shape.height, leastTouchHeight));
    setCaption(caption);
    setColor(State::unselect);
    onPress = [this] { press(); };
    Globals.addLangElem(*this);
}

myBtnCmd::myBtnCmd(const ButtonShape& shape, Pictogram pictogram) : myBtnCmd(shape)
{
    setPictogram(pictogram);
}

void myBtnCmd::setParam(const ControlParams& params, const QString& nodeID)
{
    param = params;
    ID = nodeID;
    // Symbol and scale come before the caption, because setCaption() runs arrange(), which
    // measures the pictogram.
    mcSymbol.show(param.number("symbol"));
    mcSymbol.setScale(numberOr(param.number("symbol_scale"), 1));
    setCaption(Txt.testText(param.label("txt")));
    setRepeat(param.number("dt_repeat"));
    setColor(State::unselect);
    const bool recordable = !ID.isEmpty() && param.has("int_ID");
    // The opacity is more than a look: command() reads anything but 1 as dimmed, and record() then
    // skips the button.
    setOpacity(Globals.modeRecScene && !recordable ? unrecordableOpacity : 1);
    myConnections.setListener(param.text("int_ID"), *this, param);
}

void myBtnCmd::deleteListener()
{
    myTimerRepeat.reset();
    // Only new presses end here. A release callback already registered still reaches release(),
    // which copes with the missing timer.
    onPress = {};
    Globals.deleteLangElem(*this);
    myConnections.clearListener(*this);
}

void myBtnCmd::setStatus(const KNXEvent& event)
{
    myConnections.setStatusBtnCmd(event.data, param, *this);
    setAff();
}

void myBtnCmd::setAff()
{
    setColor(objStatus.inactif ? State::inactif : State::unselect);
}

void myBtnCmd::setText()
{
    if (param.has("txt"))
        setCaption(Txt.testText(param.label("txt")));
}

void myBtnCmd::setColor(State state)
{
    // A pictogram with colours of its own may have replaced a tinted one.
    if (!mcSymbol.color)
        mcSymbol.setTint({});
    codeCouleur.setColorBtnCmd(*this, state, &mcSymbol);
    // Any other state is paint only and leaves both flags as they were.
    if (state == State::select || state == State::unselect || state == State::inactif) {
        select = state == State::select;
        inactif = state == State::inactif;
    }
}

void myBtnCmd::setCaption(const QString& caption)
{
    texte.setText(caption);
    arrange();
}

void myBtnCmd::setPictogram(Pictogram pictogram)
{
    mcSymbol.show(pictogram);
    arrange();
    setColor(inactif ? State::inactif : select ? State::select : State::unselect);
}

void myBtnCmd::setRepeat(double periodMs)
{
    myTimerRepeat.reset();
    // The delay is the time since the press: a period of 200 at count 3 gives 600.
    if (const int period = truncateToInt(periodMs); period > 0)
        myTimerRepeat.emplace(period, [this, period] { sendStep(double(period) * myTimerRepeat->currentCount()); });
}

void myBtnCmd::setTouchHeight(double height)
{
    mcZn.setRect({0, 0, shape_.width, height});
    mcZn.setPosition(-shape_.width / 2, -height / 2);
}

/// Either of caption and pictogram lies in the middle; the two together stand side by side.
void myBtnCmd::arrange()
{
    const bool captioned = !caption().isEmpty();
    const bool pictured = mcSymbol.pictogram() != Pictogram::Empty;
    const bool both = captioned && pictured;
    texte.setVisible(captioned);
    mcSymbol.setVisible(pictured);

    const double taken = both ? std::min(mcSymbol.width() + pictogramGap, shape_.width / 2) : 0;
    texte.setBox(shape_.rect().adjusted(captionMargin + taken, 0, -captionMargin, 0));
    // Together with the text box, narrowed on the left to make room, this centres the pair: a
    // pictogram 24 wide beside text 40 wide spans -35 to -11, and the text -5 to 35. It needs the
    // text width after setBox().
    face.mcLogo.setX(both ? -(texte.textWidth() + pictogramGap) / 2 : 0);
}

void myBtnCmd::press()
{
    if (inactif)
        return;
    Touch::onNextRelease([button = NodeRef(this), orphan = command()](Release) {
        if (button)
            button->release();
        else
            orphan.record(orphan.sendRelease(), false);
    }).detach();

    if (!btnNotUnselect)
        setColor(State::select);
    if (myTimerRepeat)
        myTimerRepeat->restart();
    sendStep(0);
}

void myBtnCmd::sendStep(double delay)
{
    // Written before the slot runs but recorded after it, so a select that the owner changes in
    // f_onPress is the one recorded.
    const QString v_send = command().sendPress();
    f_onPress(*this);
    command().record(v_send, select, delay);
}

void myBtnCmd::release()
{
    if (myTimerRepeat)
        myTimerRepeat->stop();
    // A block that came while it was held outlasts the press.
    if (!btnNotUnselect && !inactif)
        setColor(State::unselect);
    command().record(command().sendRelease(), select);
    f_onRelease(*this);
}

} // namespace lumo
