/*
 * Builds the password dialog and compares the entry with Globals.IntPwd. The dialog is built once
 * and stays hidden until f_open clears and shows it. Enter and the login key both lead to check,
 * which closes the dialog on a match and otherwise keeps it open with a warning. Cancelling and
 * success both end in close, which passes the result on to f_close.
 */
#include "shell/root/myLogin.h"

#include "shell/services/Globals.h"
#include "shell/services/NightDrawing.h"

namespace lumo {
namespace {

constexpr char32_t lockGlyph = 0xE897;
constexpr char32_t crossGlyph = 0xE5CD;
constexpr char32_t checkGlyph = 0xE5CA;
constexpr Rgb warningInk = 0xFF9C8F;

constexpr QRectF cardRect{-210, 0, 420, 300};
constexpr QRectF fieldRect{-182, 130, 364, 50};

} // namespace

myLogin::myLogin()
{
    add<Shape>(QRectF(0, 0, Globals.stage_width, Globals.stage_height), codeCouleur.c_base).setOpacity(0.6);

    // The card stands high, clear of a soft keyboard.
    Node& card = addPart("mcCard");
    card.setPosition(Globals.stage_width / 2, Globals.barre_haut_h + 40);
    // In portrait the card fills the stage except for 40 on either side: a stage 600 wide gives
    // 520 / 420, about 1.24.
    card.setScale(Globals.displayPortrait ? (Globals.stage_width - 80) / cardRect.width() : 1);
    const QPainterPath face = roundedRect(cardRect, Look::panelRadius);
    codeCouleur.setElemColor(card.addPart<Shape>("mcFondNoir", face), codeCouleur.c_noir);
    codeCouleur.setElemColor(card.addPart<Shape>("mcFondBleu", face), codeCouleur.c_base, Globals.alphaFond);

    Night::addIcon(card, "mcSymbol", lockGlyph, {0, 50}, 40);
    TextStyle style{.size = Look::headingText, .align = Align::centre, .letterSpacing = 1.5, .colour = Night::ink};
    card.addPart<Text>("label_1", QRectF(fieldRect.left(), 82, fieldRect.width(), 32), style, "Integrator password");
    drawField(card);
    style.size = Look::smallText;
    style.colour = warningInk;
    mcTxtAccessDenied = &card.addPart<Text>("mcTxtAccessDenied", QRectF(fieldRect.left(), 184, fieldRect.width(), 34),
                                            style, "Access denied");

    // The two keys line up with the field: this one runs from -182 to -6 and the other from 6 to
    // 182, which leaves a gap of 12.
    Night::addKey(card, "btnCancel", {fieldRect.left(), 222, 176, 50}, crossGlyph).onPress = [this] { close(false); };
    Night::addMainKey(card, "btnLogin", {6, 222, 176, 50}, checkGlyph).onPress = [this] { check(); };
    setVisible(false);
}

void myLogin::drawField(Node& card)
{
    Night::addVeil(card, "mcField", fieldRect, 0.94, Look::fieldRadius);
    Node& mcTxt = card.addPart("mcTxt");
    codeCouleur.setElemColor(mcTxt, codeCouleur.c_base);
    txt = &mcTxt.addPart<TextInput>("txt", fieldRect.adjusted(14, 0, -14, 0),
                                    TextStyle{.size = 22, .align = Align::centre, .letterSpacing = 3},
                                    TextInput::Keyboard::literal);
    txt->setMasked(true);
    txt->onEnter = [this] { check(); };
    // The text input is 14 narrower on each side than the drawn field. This zone covers the full
    // field, so a press on its margin also sets the focus.
    card.addPart<Zone>("btnTxt", fieldRect).onPress = [this] { txt->focus(); };
}

void myLogin::f_open()
{
    mcTxtAccessDenied->setVisible(false);
    txt->setText({});
    setVisible(true);
}

void myLogin::check()
{
    if (txt->text() == Globals.IntPwd)
        return close(true);
    mcTxtAccessDenied->setVisible(true);
    // The wrong entry is removed and the focus returned, so the next attempt can be typed at once.
    txt->setText({});
    txt->focus();
}

void myLogin::close(bool access)
{
    txt->setText({});
    setVisible(false);
    txt->unfocus();
    // The callback comes last, when the dialog is empty and hidden, so it may open the dialog
    // again without that being undone here.
    f_close(access);
}

} // namespace lumo
