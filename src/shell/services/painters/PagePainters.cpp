/*
 * Colours what the pages show: headers, function tiles, the weather tile, camera views and command
 * cards. The function tile takes the most steps: a common table is painted first, then the tile's
 * kind is looked up as a StatusParts value, and that value picks the extra rows for its status
 * display. The other methods paint their parts directly, mostly from a table with a selected and
 * an unselected finish.
 */
#include "shell/services/codeCouleur.h"
#include "shell/services/painters/Coat.h"

#include <QStringList>

namespace lumo {
namespace {

// Groups the tile kinds by which status parts they have, so that kinds with the same layout share
// one branch in paintStatusParts.
enum class StatusParts { none, blind, bar, thermostat, text, value, scene };

StatusParts statusPartsOf(const QString& kind)
{
    // Built once, on the first call. Names must match exactly, including case: "timer_2" gives
    // bar, while a kind that isn't listed falls through to none and gets only the common colours.
    static const std::pair<StatusParts, QStringList> kinds[] = {
        {StatusParts::blind, {"blind", "blind_solvaren"}},
        {StatusParts::bar, {"light", "command", "multimedia", "multimedia_VOSK", "automatic", "timer_2"}},
        {StatusParts::thermostat, {"ac"}},
        {StatusParts::text, {"ventilation", "security"}},
        {StatusParts::value, {"info", "settings"}},
        {StatusParts::scene, {"scene", "absence", "presence"}},
    };
    for (const auto& [parts, names] : kinds) {
        if (names.contains(kind))
            return parts;
    }
    return StatusParts::none;
}

void paintStatusParts(const ColourTheme& theme, Coat& coat, State state, StatusParts parts, TileTraits traits)
{
    // These helpers build rows whose first finish is for the selected tile and whose second is for
    // the unselected one. Only track lets the caller choose the second, because its idle colour
    // differs between the blind, its slats and the bar.
    const auto ink = [&](const char* names) { return Coat::Row(names, theme.gris_1, theme.c_base); };
    const auto value = [&](const char* names) { return Coat::Row(names, theme.c_blanc, theme.c_base); };
    const auto plate = [&](const char* names) { return Coat::Row(names, {theme.c_blanc, 0.1}, theme.gris_3); };
    const auto track = [&](const char* names, Finish idle) { return Coat::Row(names, {theme.gris_1, 0.2}, idle); };
    switch (parts) {
    case StatusParts::blind:
        coat.bySelection(state, {track("mcStatusFond", theme.gris_3), ink("mcStatus")});
        // This row is applied for every blind, so mcStatus2 is hidden again when the tile has no
        // slats; its inner parts are coloured only when it is shown.
        coat.bySelection(state, {{"mcStatus2", Finish::shownIf(traits.slatBlind)}});
        if (traits.slatBlind)
            coat.bySelection(state, {ink("mcStatus2.st1"), track("mcStatus2.mcExt", theme.gris_4)});
        break;
    case StatusParts::bar:
        coat.bySelection(state, {track("mcStatus.mcFond", {theme.c_base, 0.5}), ink("mcStatus.mcStatusDisplay")});
        break;
    case StatusParts::thermostat:
        coat.bySelection(state, {value("mcValeur mcSymbol"), plate("mcFondStatus")});
        break;
    case StatusParts::text:
        coat.bySelection(state, {value("mcValeur"), plate("mcFondStatus")});
        break;
    case StatusParts::value:
        coat.bySelection(state, {value("mcLogoGraph"), plate("mcFondStatus2")});
        // With triggerColours set, the symbol, value, unit and their plate get no status colours
        // here; mcLogoGraph and mcFondStatus2 are painted regardless.
        if (!traits.triggerColours)
            coat.bySelection(state, {value("mcSymbol mcValeur mcUnit"), plate("mcFondStatus")});
        break;
    case StatusParts::scene:
        coat.bySelection(state, {ink("mcSymbolConfig mcDelay")});
        break;
    // Listed without a default branch, so that a compiler can warn when a new enumerator isn't
    // handled.
    case StatusParts::none:
        break;
    }
}

} // namespace

void ColourTheme::setColorLogoPage(Node& logo) const
{
    Coat(logo).always({{"mcOmbre", {gris_10, 0}}, {"mcTxt mcSymbol mcExt", {gris_10, 0.4}}});
}

void ColourTheme::setColorPageGroupe(Node& header, State state) const
{
    // Coat::itself addresses the header node rather than one of its parts.
    Coat(header).bySelection(state, {{Coat::itself, c_base, {gris_10, 0.8}}});
}

void ColourTheme::setColorFunction(Node& tile, State state, const QString& kind, TileTraits traits) const
{
    Coat coat(tile);
    coat.bySelection(state, {
                                {"mcTxt mcSymbol", gris_1, c_base},
                                {"mcFond", c_base, gris_2},
                                {"mcExt", gris_5},
                                {"mcEffet", {c_noir, 0.3}},
                                {"mcOmbre mcOmbre2", {c_blanc, 0.1}, {c_blanc, 0.4}},
                            });
    // Has to follow the common table, because some kinds name mcSymbol again: a selected "ac" tile
    // first gets gris_1 for it and then c_blanc.
    paintStatusParts(*this, coat, state, statusPartsOf(kind), traits);
}

void ColourTheme::setColorWeatherInfo(Node& tile, State state) const
{
    // The loop below treats anything but select as unselected, so other states must leave before
    // it.
    if (state != State::select && state != State::unselect)
        return;
    Coat coat(tile);
    // Gives all direct children the text colour except mcZn. The table comes afterwards so that
    // the background, border and effect end up with their own finishes instead of this one.
    for (const auto& child : tile.children()) {
        if (child->name() != "mcZn")
            coat.add(child.get(), state == State::select ? gris_1 : gris_6);
    }
    coat.bySelection(state, {
                                {"mcFond", c_base, gris_2},
                                {"mcExt", {gris_5, 0}},
                                {"mcEffet", {c_noir, 0}, {c_noir, 0.3}},
                            });
    // The graph rows are applied only to tiles that have a graph background.
    if (tile.part("mcFondGraph"))
        coat.bySelection(state, {{"mcFondGraph", {c_blanc, 0.1}, gris_3}, {"mcLogoGraph", c_blanc, c_base}});
}

void ColourTheme::setColorCamera(Node& view, State state) const
{
    // On a selected view the background of the close button keeps whatever finish it has; only the
    // unselected state sets one.
    Coat(view).bySelection(state, {
                                      {"mcTxt", c_base},
                                      {"mcFond", c_base, gris_2},
                                      {"mcExt", gris_5},
                                      {"mcEffet", {c_noir, 0.3}},
                                      {"mcNoSignal", c_blanc, gris_5},
                                      {"mcFondBtnClose", untouched, {gris_2, 0.3}},
                                  });
}

void ColourTheme::setColorCameraCmd(Node& panel) const
{
    Coat(panel).always({{"mcFond", gris_2}, {"mcExt", gris_5}, {"mcEffet", {c_noir, 0.3}}});
}

void ColourTheme::setColorCmdFond(Node& card, State state) const
{
    Coat(card).bySelection(state, {
                                      {"mcFond", c_base, gris_2},
                                      {"mcExt", gris_5},
                                      {"mcExt2", gris_6},
                                      {"mcEffet", {c_base, 0.5}, {c_noir, 0.5}},
                                  });
}

void ColourTheme::setColorCmdFondLogo(Node& logo) const
{
    setElemColor(logo, gris_4);
}

} // namespace lumo
