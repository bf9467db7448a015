/*
 * Draws the pieces that the frame is put together from, at the sizes it passes in. Backdrops,
 * title, logo and banner are drawn around their origin, so the owner places them by their centre,
 * while the bars start at their top left corner. Much of the colouring is left to the frame, which
 * tints the pieces once they exist.
 */
#include "shell/root/FrameParts.h"

#include "platform/Icon.h"
#include "shell/services/Drawing.h"
#include "shell/services/Globals.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr char32_t cogwheelGlyph = 0xE8B8;
constexpr char32_t hourglassGlyph = 0xE88B;
constexpr Rgb paper = 0xF9F8F6;

/// In the order of the editions.
constexpr std::array editionWords{"Lumo5", "Solvaren", "Wirk"};

constexpr TextStyle titleStyle{.size = Look::titleText, .weight = Weight::regular, .align = Align::centre};

QRectF around(QSizeF size)
{
    return centredRect(size.width(), size.height());
}

/// A line and its fainter twin, which is the inner one and gives way to the title on a narrow screen.
void addSeparator(Node& owner, const char* name, double x, double height, bool innerIsFirst)
{
    Node& separator = owner.addPart(name);
    separator.setX(x);
    Node& first = separator.addPart<Shape>("mcLine1", QRectF(0, 0, 1, height));
    Node& second = separator.addPart<Shape>("mcLine2", QRectF(1, 0, 1, height));
    // The inner line is the one on the title's side. With a width of 1024 the left pair lies at
    // 160 and 161, where the second is inner, and the right pair at 862 and 863, where the first
    // is.
    Node& inner = innerIsFirst ? first : second;
    inner.setOpacity(0.15);
    // The orientation is read once, here, so it must be set before the bar is built.
    inner.setVisible(!Globals.displayPortrait);
}

} // namespace

myFond::myFond(QSizeF size) : Shape(around(size)) {}

myFondPage::myFondPage(QSizeF size) : myFond(size)
{
    setColour(paper);
}

myBarreBas::myBarreBas(double height, double width)
{
    addPart<Shape>("mcFond", QRectF(0, 0, width, height));
    addPart<Shape>("mcFond2", QRectF(-width / 2, 0, width, 1)).setX(width / 2);
}

myBarreHaut::myBarreHaut(double height, double width) : myBarreBas(height, width)
{
    constexpr double inset = 15;
    Node& mcLigne = addPart("mcLigne");
    mcLigne.setY(inset);
    addSeparator(mcLigne, "mcLigne1", buttonWidth, height - 2 * inset, false);
    addSeparator(mcLigne, "mcLigne2", width - buttonWidth - 2, height - 2 * inset, true);
}

myFondTxt::myFondTxt(QSizeF size)
    : texte1(addLabel(*this, "texte1", around(size), titleStyle)),
      texte2(addLabel(*this, "texte2", around(size), titleStyle))
{
    addPart<myFond>("mcFond", size);
}

void myFondTxt::setTitle(const QString& title)
{
    texte1.setText(title);
    texte2.setText(title);
}

myLogo2::myLogo2(QSizeF size)
{
    const QRectF area = around(size);
    Node& mcFond2 = addPart("mcFond2");
    mcFond2.add<Shape>(roundedRect(area.adjusted(6, 8, -6, -8), Look::cardRadius)).setOpacity(0.12);

    Node& mcFond = addPart("mcFond");
    const TextStyle word{.size = 22, .weight = Weight::regular, .align = Align::right, .letterSpacing = 0.8};
    // The word stops 49 short of the right edge to leave room for the cogwheel, which sits 27 from
    // it. The lookup throws for an edition without a word.
    mcFond.add<Text>(area.adjusted(10, 0, -49, 0), word, editionWords.at(size_t(Globals.Edition)));
    mcFond.add<Icon>(cogwheelGlyph, 24).setX(area.right() - 27);
    addPart<Zone>("mcEffet", area);

    // Acts on the press, not on the release. The subscription is kept in a member so that it
    // outlasts this handler and can take the highlight away.
    onPress = [this, &mcFond2] {
        mcFond2.setVisible(true);
        release_ = Touch::onNextRelease([&mcFond2](Release) { mcFond2.setVisible(false); });
        f_onPress();
    };
}

myNotConnected::myNotConnected(QSizeF size)
{
    addPart<Shape>("mcFond", roundedRect(around(size), Look::cardRadius));
    const TextStyle style{.size = Look::headingText, .align = Align::centre, .letterSpacing = 2};
    texte = &addLabel(*this, "mcTxt", around(size).adjusted(12, 0, -12, 0), style);
    // The title beneath goes on working.
    setTouchable(false);
}

// Several connections may have something to say, so the text has room to grow to the left.
myTxtConnexion::myTxtConnexion()
    : texte(addPart<Text>("texte", QRectF(-400, 0, 592, 16), TextStyle{.size = Look::tinyText, .align = Align::right}))
{
    // The text lies over the pages, so it must not take their taps.
    setTouchable(false);
}

myLoadingWindow::myLoadingWindow(QSizeF size) : mcFond(addPart<myFond>("mcFond", size))
{
    // Added after the backdrop, so that it lies on top.
    add<Icon>(hourglassGlyph, 72, codeCouleur.c_blanc);
}

} // namespace lumo
