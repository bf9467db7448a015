/*
 * Paints the interactive controls and displays by handing tables of part names and finishes to a
 * `Coat`, which applies them when it goes out of scope. Where a part needs both a fixed colour and
 * an effect that depends on the state, the fixed row comes first and the state's row then
 * overrides part of it. Parts that need a single colour go straight to `setElemColor`.
 */
#include "shell/services/codeCouleur.h"
#include "shell/services/mySymbol.h"
#include "shell/services/painters/Coat.h"

#include <QHash>

namespace lumo {
namespace {

// Both change the opacity alone, so the effect part keeps the tint it has or gets from an earlier
// row.
constexpr Finish raised = Finish::opacityOnly(0.3);
constexpr Finish flat = Finish::opacityOnly(0);

} // namespace

void ColourTheme::setColorBtnCmd(Node& button, State state, mySymbol* symbol) const
{
    const auto columns = {State::select, State::unselect, State::inactif};
    Coat coat(button);
    // This has to precede the state table: a bare colour also means opacity 1, so in the reverse
    // order it would undo `raised` and `flat` on `mcEffet`.
    coat.always({{"mcEffet", gris_10}, {"mcFocus", c_base}});
    coat.byState(state, columns,
                 {
                     {"mcFond", c_base, gris_2, gris_2},
                     {"mcOmbre", {c_blanc, 0.1}, {c_blanc, 0.4}, {c_blanc, 0}},
                     {"mcExt", c_base, c_base, gris_6},
                     {"mcTxt", gris_1, c_base, gris_5},
                     {"mcEffet", flat, raised, flat},
                 });
    // The pictogram gets a coat of its own because it is painted as a whole, not looked up as a
    // named part of the button. Its three colours match those of `mcTxt`, so caption and pictogram
    // change together.
    if (symbol && symbol->color)
        Coat(*symbol).byState(state, columns, {{Coat::itself, gris_1, c_base, gris_5}});
}

void ColourTheme::setColorSliderBase(Node& slider, State state) const
{
    // Rows with a single finish still depend on the state: in any state but `unselect` and
    // `inactif` the whole table is skipped. When blocked, the symbols turn from `c_base` to grey
    // and the effect fades to 0, while the status display keeps its colour.
    Coat(slider).byBlocking(state, {
                                       {"mcFond mcStatusValeur.mcFond", gris_2},
                                       {"mcExt mcStatusValeur.mcExt mcTxtUp mcTxtDown", gris_5},
                                       {"mcSymbolUp mcSymbolDown", c_base, gris_5},
                                       {"mcStatusFond", gris_3},
                                       {"mcStatusDisplay mcStatusValeur.mcValeur mcStatusValeur.mcUnit", c_base},
                                       {"mcEffet mcStatusValeur.mcEffet", raised, flat},
                                   });
}

void ColourTheme::setColorSlider_H_1(Node& slider, State state) const
{
    Coat(slider).byBlocking(state, {
                                       {"mcFond", gris_2},
                                       {"mcExt mcTxt mcValeur", gris_5},
                                       {"mcEffet", raised, flat},
                                       {"mcStatusFond", gris_3},
                                       {"mcStatusDisplay", c_base},
                                   });
}

void ColourTheme::setColorSliderSlat(Node& slider, State state) const
{
    // In `inactif` the slide takes the same `gris_2` as its ground and so no longer stands out
    // from it. `mcLigne` goes from opacity 0.5 to 1 there, since a colour without a factor means
    // 1.
    Coat(slider).byBlocking(state, {
                                       {"mcFond mcStatusFond.mcFond", gris_2},
                                       {"mcExt mcStatusFond.mcExt", gris_5},
                                       {"mcEffet mcStatusFond.mcEffet", raised, flat},
                                       {"mcStatus mcValeur", c_base},
                                       {"mcSlideFond", gris_3, gris_2},
                                       {"mcLigne", {gris_6, 0.5}, gris_5},
                                       {"mcUnite", gris_5, c_base},
                                   });
}

void ColourTheme::setColorColorCycle(Node& wheel, State state) const
{
    Coat coat(wheel);
    // These rows apply in every state. The state table then adds only visibility to `mcEffet`,
    // which keeps its tint and its opacity of 0.3 while hidden.
    coat.always({{"mcEffet mcColorSelect.mcEffet", {gris_10, 0.3}}, {"mcColorSelect.mcExt", gris_10}});
    coat.byBlocking(state, {{"mcExt", gris_10}, {"mcFond", gris_2}, {"mcEffet", shown, hidden}});
}

void ColourTheme::setColorCmdAff(Node& display, const QString& type) const
{
    static const QHash<QString, const char*> inkedParts = {
        {"HVAC_Mode", "mcSymbol"},
        {"Value_1", "mcValeur mcUnit mcLabel"},
        {"Value_2", "mcValeur"},
        {"Value_3", "mcSymbol"},
        {"Valve", "mcValeur mcUnit mcSymbol"},
        {"Aux", "mcValeur mcUnit mcLabel"},
        {"Ventilation_Mode", "mcValeur mcLabel"},
        {"Ventilation_Speed", "mcValeur mcUnit mcLabel"},
    };
    // An unknown type yields a null pointer from the hash, which also keeps the ground and the
    // border from being painted.
    if (const char* parts = inkedParts.value(type))
        Coat(display).always({{"mcFond", gris_3}, {"mcExt", gris_5}, {parts, c_base}});
}

void ColourTheme::setColorStIcon(Node& icon, State state) const
{
    Coat(icon).bySelection(state, {
                                      {"mcSymbol", gris_2, gris_4},
                                      {"mcExt", c_rouge, gris_6},
                                      {"mcFond", c_rouge, gris_2},
                                  });
}

void ColourTheme::setColorMultiview(Node& selector) const
{
    Coat(selector).always({{"mcFond", gris_2}, {"mcExt", gris_5}, {"mcCurseur", c_base}, {"mcEffet", raised}});
    // The cells are numbered from `mcTxt1` without gaps; the first missing number ends the loop,
    // so a cell behind a gap would stay unpainted. Each cell has a text and a ground of its own,
    // hence a coat per cell.
    for (int i = 1; Node* cell = selector.part("mcTxt" + std::to_string(i)); ++i)
        Coat(*cell).always({{"mcTxt", c_base}, {"mcFond", {c_blanc, 0.8}}});
}

void ColourTheme::setColorJoystickH1(Node& joystick) const
{
    // A missing part is passed over by `setElemColor`, and leaving out the opacity resets it to 1.
    setElemColor(joystick.part("mcFond"), gris_3);
}

void ColourTheme::setColorJoystickMove(Node& joystick) const
{
    setElemColor(joystick.part("mcFond"), gris_1);
}

void ColourTheme::setColorCmdTxt(Node& label) const
{
    setElemColor(label.part("mcTxt"), gris_5);
}

} // namespace lumo
