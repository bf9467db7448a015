/*
 * Colours the frame around the pages: the bar, the connection banner, the logo, titles, navigation
 * entries and category tiles. Most looks are tables handed to Coat, either fixed or with a
 * selected and an unselected finish. The two kinds of navigation entry share one table and differ
 * only in the part that carries their label. Titles and category tiles also have their letter
 * spacing set, before their colours.
 */
#include "platform/Text.h"
#include "shell/services/codeCouleur.h"
#include "shell/services/painters/Coat.h"

namespace lumo {
namespace {

void spaceLaterLetters(Node* part, double spacing)
{
    // The cast gives null both for a missing part and for a node that isn't a Text, so either is
    // passed over.
    if (auto* text = dynamic_cast<Text*>(part))
        text->setLetterSpacingOfLaterText(spacing);
}

void paintNavigationEntry(const ColourTheme& theme, Node& entry, State state, const char* label)
{
    // The label is gris_3 in both states, so it has a single finish. Selection shows in the rest:
    // the border mcExt appears and the shadow mcOmbre goes to opacity 0, and the reverse when
    // unselected.
    Coat(entry).bySelection(state, {
                                       {label, theme.gris_3},
                                       {"mcFond", {theme.c_blanc, 0.35}, {theme.gris_6, 0.1}},
                                       {"mcExt", theme.gris_3, {theme.gris_5, 0}},
                                       {"mcOmbre", {theme.gris_2, 0}, {theme.gris_2, 0.3}},
                                   });
}

} // namespace

void ColourTheme::setColorBarre(Node& bar) const
{
    Coat(bar).always({{"mcFond", gris_1}, {"mcLigne", {c_base, 0.2}}, {"mcFond2", c_blanc}});
}

void ColourTheme::setNotConnected(Node& banner) const
{
    Coat(banner).always({{"mcFond", c_base}, {"mcTxt", c_blanc}});
}

void ColourTheme::setColorLogo(Node& logo, State state) const
{
    // mcFond2 stands in two rows on purpose: the first gives it its colour, the last decides
    // whether it is shown.
    Coat(logo).always({
        {"mcFond mcFond2", c_base},
        {"mcEffet", {c_blanc, 0}},
        {"mcFond2", Finish::shownIf(state == State::select)},
    });
}

void ColourTheme::setColorBarreTxt(Node& title) const
{
    spaceLaterLetters(title.part("texte1.texte"), 1.3);
    spaceLaterLetters(title.part("texte2.texte"), 1.3);
    // Of the two texts only texte2 is visible, as texte1 has opacity 0. mcFond receives a colour
    // but is hidden.
    Coat(title).always({{"texte1", {gris_5, 0}}, {"texte2 mcFond", c_base}, {"mcFond", hidden}});
}

void ColourTheme::setColorBtnNav(Node& button, State state) const
{
    // The button node itself takes c_base in every state; selection only shows or hides its
    // mcFond.
    Coat(button).add(&button, c_base).always({{"mcFond", Finish::shownIf(state == State::select)}});
}

void ColourTheme::setColorElemNavigation(Node& row, State state) const
{
    paintNavigationEntry(*this, row, state, "mcTxt");
}

void ColourTheme::setColorElemNavigationFunction(Node& button, State state) const
{
    paintNavigationEntry(*this, button, state, "mcSymbol");
}

void ColourTheme::setColorCategorie(Node& tile, State state) const
{
    spaceLaterLetters(tile.part("mcTxt.texte"), 1.5);
    // In "mcSymbol.mcFond mcExt" the dot binds only the first name: mcExt is the tile's own part,
    // not one inside mcSymbol.
    Coat(tile).bySelection(state, {
                                      {"mcFond", c_base, gris_2},
                                      {"mcEffet", c_base, gris_1},
                                      {"mcOmbre", {c_base, 0.5}, {gris_6, 0.5}},
                                      {"mcSymbol.mcFond mcExt", gris_1, gris_6},
                                      {"mcSymbol.mcOmbre", {gris_10, 0}, {gris_10, 0.8}},
                                      {"mcTxt", c_base, gris_6},
                                  });
}

} // namespace lumo
