/*
 * Builds the strip of tools for the selected step: minus and plus buttons, the delay, Shift and
 * Delete. Presses leave through onDelay and onDelete, and the owner answers with showDelay(),
 * which also makes the hidden strip visible. Shift keeps its own lit state, which the owner reads
 * through shifting() and ends with unlightShift().
 */
#include "scenes/editor/RowTools.h"

#include "shell/services/Txt.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr int repeatMs = 200;
constexpr double rowHeight = myBtnCommand::size.height();

} // namespace

RowTools::RowTools()
    : delay_(addDelayDisplay()), btnShift(addPart<myBtnCmd>("btnShift", ButtonShape{76, rowHeight})),
      btnDelete(addPart<myBtnCommand>("btnDelete"))
{
    // Neighbours stand half their widths plus 4 apart: from -156 to the display at -90 is 24 + 4 +
    // 38.
    addDelayButton("btnDown", "-", -156, -1);
    addDelayButton("btnUp", "+", 56, 1);

    btnShift.setX(-10);
    btnShift.btnNotUnselect = true;
    btnShift.f_onPress = [](myBtnCmd& shift) { shift.setColor(shift.select ? State::unselect : State::select); };

    btnDelete.setX(142);
    btnDelete.lightWhilePressed([this] { onDelete(); });
    setVisible(false);
}

// Called from the initialiser list while btnShift and btnDelete are still unbound, so it may use
// only the Node base and its own locals.
Text& RowTools::addDelayDisplay()
{
    const QRectF box = centredRect(76, rowHeight);
    Node& display = addPart("mcDelay");
    display.setX(-90);
    const Card card(display, box, {Look::fieldRadius});
    Text& text = addLabel(display, "mcTxt", box.adjusted(4, 0, -4, 0), {.align = Align::centre});
    codeCouleur.setElemColor(card.mcEffet, codeCouleur.gris_10, 0.3);
    codeCouleur.setElemColor(card.mcFond, codeCouleur.gris_1);
    codeCouleur.setElemColor(card.mcExt, codeCouleur.gris_5);
    codeCouleur.setElemColor(text.parent(), codeCouleur.c_base);
    return text;
}

void RowTools::addDelayButton(std::string name, const QString& caption, double x, int direction)
{
    auto& button = addPart<myBtnCmd>(std::move(name), ButtonShape{48, rowHeight}, caption);
    button.setX(x);
    button.texte.setStyle({.size = Look::titleText, .weight = Weight::regular, .align = Align::centre});
    button.texte.setY(-1.5);
    button.setRepeat(repeatMs);
    button.f_onPress = [this, direction](myBtnCmd&) { onDelay(direction); };
}

void RowTools::setText()
{
    btnShift.setCaption(Txt.t_btn_8);
    btnDelete.setCaption(Txt.t_btn_9);
}

void RowTools::showDelay(const QString& text)
{
    delay_.setText(text);
    setVisible(true);
}

} // namespace lumo
