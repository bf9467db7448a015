/*
 * Colours the parts of editing widgets: switches, time, date and name fields, option lists, timer
 * and scene rows, calendars and the graph. A method receives a node, usually with a State, finds
 * parts by name and gives them finishes from the theme's palette. Where the look depends on the
 * state, a table handed to Coat holds one finish per state, in the order of the state list beside
 * it. Nothing is remembered between calls, so a caller has to call again whenever the state
 * changes. Several methods check the state first and leave the node as it is when the state isn't
 * one of theirs.
 */
#include "shell/services/codeCouleur.h"
#include "shell/services/painters/Coat.h"

#include <algorithm>

namespace lumo {
namespace {

// Column order shared by the tables for timer rows, scene rows and scene steps: select first, then
// actif, then inactif. Reordering this list would swap colours in all three.
constexpr std::initializer_list<State> rowStates = {State::select, State::actif, State::inactif};

/// One of the boxes of a time or date field: locked, being edited or at rest.
void paintFieldBox(const ColourTheme& theme, Node* box, State state, State whenEdited)
{
    // A field without this box is passed over, so callers can hand in the result of part()
    // unchecked.
    if (!box)
        return;
    // The caller names the one state that means "this box is being edited"; any other state except
    // inactif puts the box at rest. With select_H, the hours box gets select (c_blanc text on
    // c_base) while the minutes box gets unselect (c_base text on gris_1).
    const State column = state == whenEdited ? State::select : state == State::inactif ? state : State::unselect;
    Coat(*box).byState(column, {State::inactif, State::select, State::unselect},
                       {
                           {"mcFond", theme.gris_3, theme.c_base, theme.gris_1},
                           {"mcTxt", theme.gris_5, theme.c_blanc, theme.c_base},
                       });
}

bool isAmong(State state, std::initializer_list<State> states)
{
    // The search must run on the named parameter: given a temporary list, std::ranges::find
    // returns std::ranges::dangling instead of an iterator, and the comparison would not compile.
    return std::ranges::find(states, state) != states.end();
}

// Shared by both calendar cell methods, which filter the states differently: today arrives only
// from setColorCalendarDay, and select2 only from setColorCalendarDay2.
void paintDayCell(const ColourTheme& theme, Node& cell, State state)
{
    const Rgb base = theme.c_base;
    // Every row needs five finishes in exactly this order of states. For instance, today is the
    // fourth column, so its mcFond2 is base at 0.4, while select2, the fifth, has it at 0.15.
    Coat(cell).byState(state, {State::actif, State::inactif, State::select, State::today, State::select2},
                       {
                           {"mcFond", theme.gris_1, {theme.gris_1, 0.5}, base, theme.gris_1, theme.gris_1},
                           {"mcFond2", {base, 0}, {base, 0}, {base, 0.15}, {base, 0.4}, {base, 0.15}},
                           {"mcExt", {theme.gris_5, 0}, {theme.gris_6, 0}, {base, 0}, {base, 0}, {base, 0}},
                           {"mcEffet",
                            {theme.gris_10, 0.3},
                            {theme.gris_10, 0},
                            {theme.c_blanc, 0},
                            {theme.gris_10, 0.3},
                            {theme.c_blanc, 0}},
                           {"mcDate", theme.gris_5, {theme.gris_3, 0.5}, theme.c_blanc, theme.c_blanc, base},
                       });
}

} // namespace

void ColourTheme::setColorBtnOnOff(Node& toggle, State state) const
{
    // Both captions belong to the same toggle, so the one that doesn't apply is made transparent:
    // ON shows mcTxtOn in c_blanc and gives mcTxtOff an opacity of 0.
    Coat(toggle).byState(state, {State::ON, State::OFF},
                         {
                             {"mcFond", c_base, gris_3},
                             {"mcTxtOn", c_blanc, {gris_5, 0}},
                             {"mcTxtOff", {c_blanc, 0}, gris_5},
                         });
}

void ColourTheme::setColorHours(Node& field, State state) const
{
    // Without this check a foreign state such as select_D would reach paintFieldBox, which treats
    // whatever it doesn't know as "at rest", and both boxes would be repainted.
    if (!isAmong(state, {State::inactif, State::select_H, State::select_M, State::unselect}))
        return;
    setElemColor(field.part("mcPoint"), gris_5);
    paintFieldBox(*this, field.part("mcHours"), state, State::select_H);
    paintFieldBox(*this, field.part("mcMinutes"), state, State::select_M);
}

void ColourTheme::setColorDate(Node& field, State state) const
{
    // select_M means the month here but the minutes in setColorHours; both methods accept it, so
    // the state alone doesn't tell which kind of field is meant.
    if (!isAmong(state, {State::inactif, State::select_D, State::select_M, State::select_Y, State::unselect}))
        return;
    // The label greys out only when the whole field is inactif; it keeps c_base whichever box is
    // being edited.
    Coat(field).always({{"mcBtnActif mcLabel", state == State::inactif ? gris_5 : c_base}});
    paintFieldBox(*this, field.part("mcDate"), state, State::select_D);
    paintFieldBox(*this, field.part("mcMonth"), state, State::select_M);
    paintFieldBox(*this, field.part("mcYears"), state, State::select_Y);
}

void ColourTheme::setColorTimerDate(Node& entry, bool active) const
{
    // The flag is turned into a State so that the two looks can sit side by side in a table:
    // active is the first column, idle the second.
    Coat(entry).byState(active ? State::actif : State::inactif, {State::actif, State::inactif},
                        {
                            {"mcFond", {gris_3, 0.25}, {c_blanc, 0}},
                            {"mcTxt mcTxt2 mcExtActif", c_base, gris_5},
                            {"mcFondActif", c_base, {gris_5, 0}},
                        });
}

void ColourTheme::setColorName(Node& field, State state) const
{
    // select and unselect are each other's reverse: c_blanc text on c_base while edited, c_base
    // text on c_blanc at rest.
    Coat(field).byState(state, {State::inactif, State::select, State::unselect},
                        {
                            {"mcLabel", gris_5, c_base, c_base},
                            {"mcTxt.txt", gris_5, c_blanc, c_base},
                            {"mcFond", gris_3, c_base, c_blanc},
                        });
}

void ColourTheme::setColorList(Node& list, State state, const std::vector<bool>& selected) const
{
    if (!isAmong(state, {State::inactif, State::set}))
        return;
    // An inactif list uses the grey of unselected buttons for selected ones too, so the selection
    // stops showing. With set and {true, false}, btn0 becomes c_base and btn1 gris_5.
    const Rgb lit = state == State::set ? c_base : gris_5;
    setElemColor(list.part("mcLabel"), lit);
    // Buttons are found by position, btn0 for the first flag and so on. The length of the vector
    // decides how many are painted; further buttons keep their colour.
    for (size_t i = 0; i < selected.size(); ++i)
        setElemColor(list.part("btn" + std::to_string(i)), selected[i] ? lit : gris_5);
}

void ColourTheme::setColorLineTimer(Node& row, State state) const
{
    Coat(row).byState(state, rowStates,
                      {
                          {"mcFond", c_base, {c_base, 0.15}, {gris_5, 0}},
                          {"btnSelectExt btnSelectFond mcNom mcSymbolFirst", c_blanc, c_base, gris_5},
                      });
}

void ColourTheme::setColorLineTimerWeek(Node& row, State state) const
{
    // The columns here run select, unselect, inactif and not in the order of rowStates, so rows
    // can't be copied over from setColorLineTimer without checking their states.
    Coat coat(row);
    coat.byState(state, {State::select, State::unselect, State::inactif},
                 {
                     {"mcFond", c_base, {c_base, 0.1}, {gris_5, 0}},
                     {"mcTime mcName mcWeekDays", c_blanc, c_base, gris_5},
                 });
    // Transparent in every state, hence outside the table above.
    coat.always({{"mcFondText", {c_blanc, 0}}});
}

void ColourTheme::setColorLabelScene(Node& title) const
{
    Coat(title).always({{"mcSymbol mcTxt", gris_5}});
}

void ColourTheme::setColorLineScene_V2(Node& row, State state) const
{
    // Two finishes per row: the selected look first, then the unselected one.
    Coat(row).bySelection(state, {
                                     {"mcFond", c_base, {c_base, 0.1}},
                                     {"mcID mcDelay mcSymbol mcNav mcFct mcCmdSymbol mcCmdTxt", c_blanc, c_base},
                                 });
}

void ColourTheme::setColorLineScene(Node& row, State state) const
{
    Coat(row).byState(state, rowStates,
                      {
                          {"mcFond", c_base, {c_base, 0.15}, {gris_5, 0}},
                          {"mcTxt", c_blanc, c_base, gris_5},
                      });
}

void ColourTheme::setColorLineSceneCmd(Node& step, State state) const
{
    Coat(step).byState(state, rowStates,
                       {
                           {"mcTxt mcSymbol mcDelay mcCurseur", c_blanc, c_base, gris_5},
                           {"mcLigne", {c_blanc, 0.4}, {c_base, 0.4}, {gris_5, 0.4}},
                       });
}

void ColourTheme::setColorDisplayDelay(Node& display) const
{
    setElemColor(display.part("mcTxtDelay"), c_base);
}

void ColourTheme::setColorCalendar(Node& calendar) const
{
    Coat(calendar).always({
        {"mcAffDate.mcTxt", c_blanc},
        {"mcAffDate.mcFond", c_base},
        {"mcAffDate.mcEffet", {gris_10, 0.3}},
        {"mcLabel", gris_5},
    });
}

void ColourTheme::setColorCalendarDay(Node& cell, State state) const
{
    // paintDayCell also has a column for select2, so that state has to be stopped here to leave
    // this kind of cell unchanged.
    if (!isAmong(state, {State::actif, State::inactif, State::select, State::today}))
        return;
    paintDayCell(*this, cell, state);
    // Only the opacity is given, with no colour: the timer list fades to 0.25 on an inactif day
    // and is back at 1 on the others.
    Coat(cell).always({{"mcTimerList", Finish::opacityOnly(state == State::inactif ? 0.25 : 1)}});
}

void ColourTheme::setColorCalendarDay2(Node& cell, State state) const
{
    // A cell of this kind keeps its present look when told it is today, although paintDayCell has
    // a column for that state.
    if (state != State::today)
        paintDayCell(*this, cell, state);
}

void ColourTheme::setColorGraphInfo(Node& graph) const
{
    // One finish per row, since the graph has no states. A space separates parts and a dot leads
    // into a part, so the prefix is repeated for each name: mcInfo.mcTime and mcTime are different
    // parts and sit in different rows.
    Coat(graph).always({
        {"mcTitre mcDate.mcFond", c_base},
        {"mcDate.mcTxt", c_blanc},
        {"mcFond mcFond2", gris_1},
        {"mcExt mcExt2", gris_6},
        {"mcDate.mcEffet mcEffet mcEffet2", {gris_10, 0.3}},
        {"mcAxeX mcAxeY", gris_5},
        {"mcAxeX_2", {gris_5, 0.5}},
        {"mcCurseur.mcLine mcCurseur2.mcLine mcCurseur3.mcLine", c_base},
        {"mcCurseur.mcEffet mcCurseur2.mcEffet mcCurseur3.mcEffet", {gris_10, 0.3}},
        {"mcValeur mcValeurY mcTime mcValeur1 mcValeur2 mcValeur3 mcValeur4", c_base},
        {"mcCurveLine mcCurveLine2", c_base},
        {"mcCurveFond mcCurveFond2", {c_base, 0.2}},
        {"mcTexte", {c_base, 0.9}},
        {"mcInfo.mcLabel1 mcInfo.mcLabel2 mcInfo.mcLabel3", c_base},
        {"mcInfo.mcValeur1 mcInfo.mcValeur2 mcInfo.mcValeur3", c_base},
        {"mcInfo.mcUnit1 mcInfo.mcUnit2 mcInfo.mcUnit3 mcInfo.mcTime", c_base},
        {"mcInfo.mcExt", {gris_5, 0.5}},
        {"mcInfo.mcFond", {gris_3, 0.5}},
    });
}

} // namespace lumo
