/*
 * Builds the code pad's drawing once and afterwards only recolours it and changes the display's
 * text. The constructor draws background, display and fourteen keys; the owner then switches
 * between paintReady() and paintBlocked(), which paint the keys, the display and the background
 * together. Keys are reached by their index in keys_, so the order in which they are added is
 * fixed.
 */
#include "controls/code/CodePadFace.h"

#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr QRectF background = centredRect(364, 440);
constexpr QRectF displayRect{-160, -198, 320, 62};

// The keys are small line buttons, enlarged for a finger that does not look.
constexpr double keyScale = 1.25;
// Measured in the key's own units: scaled by 1.25 it is 62.5 on the pad, so the rows lie at -94,
// -31.5, 31 and 93.5.
constexpr double keyPitch = 50;
constexpr double firstRowY = -94;
constexpr double switchRowY = 175;

constexpr TextStyle maskedStyle{.size = 34, .align = Align::centre, .letterSpacing = 6};
constexpr TextStyle messageStyle{.size = 22, .align = Align::centre, .letterSpacing = 1};

/// A wash within a firm rim, since the colours of the state are too loud for so large a face.
Node& drawBackground(Node& pad)
{
    // Both nested nodes are named mcFond; the member is the outer one and its part of that name
    // the inner.
    Node& whole = pad.addPart("mcFond");
    Node& inner = whole.addPart("mcFond");
    const QPainterPath outline = roundedRect(background, Look::panelRadius + 4);
    inner.add<Shape>(outline).setOpacity(0.1);
    inner.add<Shape>(outline, Stroke{3});
    return whole;
}

Text& drawDisplay(Node& display)
{
    const QPainterPath outline = roundedRect(displayRect, Look::cardRadius);
    display.addPart<Shape>("mcFond", outline);
    display.addPart<Shape>("mcExt", outline, Stroke{Look::hairline});
    return addLabel(display, "mcValeur", displayRect.adjusted(12, 0, -12, 0), messageStyle);
}

myBtnCmd& addKey(Node& pad, const std::string& name, int column, int columns, double y, TextStyle style)
{
    const Rounded sides = column == 0 ? Rounded::left : column == columns - 1 ? Rounded::right : Rounded::none;
    const ButtonShape shape = smallLine.piece(1, columns, sides);
    auto& key = pad.addPart<myBtnCmd>(name, shape);
    key.setScale(keyScale);
    // Centres the row on x = 0. Three keys of 85.33 scale to 106.67 and lie at -106.67, 0 and
    // 106.67; two of 128 lie at -80 and 80. Dividing by 2.0 keeps the half step for two columns.
    key.setPosition((column - (columns - 1) / 2.0) * shape.width * keyScale, y);
    // Equal to the row pitch, so the touch zones of neighbouring digit rows meet without a gap.
    key.setTouchHeight(keyPitch);
    style.align = Align::centre;
    key.texte.setStyle(style);
    return key;
}

} // namespace

CodePadFace::CodePadFace(Node& pad)
    : mcFond(drawBackground(pad)), mcAff(pad.addPart("mcAff")), mcValeur(drawDisplay(mcAff))
{
    for (int i = 0; i < 12; ++i) {
        const int row = i / 3;
        const int size = i == 11 ? Look::smallText : Look::headingText;
        keys_.push_back(&addKey(pad, "mcBtn" + std::to_string(i + 1), i % 3, 3, firstRowY + row * keyPitch * keyScale,
                                {.size = size}));
    }
    for (int column = 0; const char* name : {"mcBtnON", "mcBtnOFF"})
        keys_.push_back(&addKey(pad, name, column++, 2, switchRowY, {.weight = Weight::semiBold}));

    codeCouleur.setElemColor(mcFond.part("mcFond"), codeCouleur.gris_3);
    // NaN equals neither 1 nor 0, so the background starts grey.
    paintReady(NaN);
}

void CodePadFace::showMasked(qsizetype digits)
{
    mcValeur.setStyle(maskedStyle);
    mcValeur.setText(QString(digits, u'•'));
}

void CodePadFace::showMessage(const QString& message)
{
    mcValeur.setStyle(messageStyle);
    mcValeur.setText(message);
}

void CodePadFace::paintReady(double state)
{
    for (myBtnCmd* key : keys_)
        key->setColor(State::unselect);
    // Must follow the loop, which has just painted ON and OFF like the others.
    paintSwitchKeys();
    paintDisplay(codeCouleur.gris_3, 1, codeCouleur.c_base);
    const Rgb colour = state == 1 ? codeCouleur.c_vert : state == 0 ? codeCouleur.c_rouge : codeCouleur.gris_3;
    codeCouleur.setElemColor(mcFond, colour);
}

void CodePadFace::paintBlocked()
{
    // This state also makes each key refuse presses until paintReady() lifts it.
    for (myBtnCmd* key : keys_)
        key->setColor(State::inactif);
    paintDisplay(codeCouleur.gris_5, 0.2, codeCouleur.gris_5);
    codeCouleur.setElemColor(mcFond, codeCouleur.gris_5, 0.1);
}

void CodePadFace::paintSwitchKeys()
{
    for (const auto& [key, colour] : {std::pair(&mcBtnON(), codeCouleur.c_vert), {&mcBtnOFF(), codeCouleur.c_rouge}}) {
        codeCouleur.setElemColor(key->face.mcFond, colour);
        codeCouleur.setElemColor(key->part("mcTxt"), codeCouleur.c_blanc);
    }
}

void CodePadFace::paintDisplay(Rgb background, double opacity, Rgb text)
{
    codeCouleur.setElemColor(mcAff.part("mcFond"), background, opacity);
    codeCouleur.setElemColor(mcAff.part("mcExt"), codeCouleur.gris_5);
    codeCouleur.setElemColor(mcAff.part("mcValeur"), text);
}

} // namespace lumo
