/*
 * Turns a tap on the page into an action. The content reports a point, `tap` finds the tile under
 * it and unselects others, and the rule of the page then decides between switching, moving,
 * starting a scene, asking for a source or opening a panel. Within a function tile, the pointer's
 * position relative to the key zone separates the key from the rest. The choice is left in
 * `Globals`, so identifiers are written there along the way.
 */
#include "pages/TapRules.h"

#include "connections/myConnections.h"
#include "pages/tiles/myFunctionScene.h"
#include "shell/services/LoginDialog.h"
#include "shell/services/SceneRecorder.h"

namespace lumo {
namespace {

void send(const myFunction& tile, const QString& value)
{
    myConnections.sendValue(tile.param_int.text("int_ID"), tile.param, value);
}

// A tile of type "switch_1" sends an empty value whatever its state. Otherwise the value is the
// opposite of the status: for a colour, one channel above 0 counts as on, so 0, 0, 40 sends "0".
void switchLight(const myFunction& tile)
{
    const QString statusType = tile.param_int.text("statusType");
    if (statusType == "switch_1")
        return send(tile, "");
    const ControlStatus& status = tile.objStatus;
    const bool on = statusType == "rgb_color" ? status._R > 0 || status._G > 0 || status._B > 0 : status.valeur > 0;
    send(tile, on ? "0" : "1");
}

// The bottom edge of the key zone divides up from down. A press below it with the types "1.008"
// and "5.001" gives bit "1" and function "2", so `v_send` becomes "1,2".
void moveBlind(myFunction& tile)
{
    const bool up = tile.pointer().y() <= tile.keyZone().bottom();
    const QString bit = up ? "0" : "1";
    const QString function = up ? "1" : "2";
    // Where the tile's two maps are one, these are the values that go out; a one-bit address knows no function 2.
    QStringList values;
    for (const QString& type : tile.param.list("DPT_KNX"))
        values << (type.section(u'.', 0, 0) == "1" ? bit : function);
    tile.param.set("Funktion", function);
    tile.param_int.set("v_send", values.join(u','));
    send(tile, bit);
}

// The write goes out in any case; what `sendValue` returns is added to the scene only while one is
// being recorded.
void sendOwnWrite(const myFunction& tile)
{
    const QString int_ID = tile.param.text("int_ID");
    const QString command = myConnections.sendValue(int_ID, tile.param, "");
    if (!Globals.modeRecScene || !Globals.SceneFunction)
        return;
    Globals.ID_Cmd = "0";
    Globals.SceneFunction->setBtnFunction("0", true, SceneRecorder::LabelType::txt, "ON", int_ID,
                                          tile.param.text("DPT_KNX"), command);
}

} // namespace

// The slot captures `this`, so this object must stay in place for as long as the content can
// report taps.
TapRules::TapRules(PageContent& content) : content_(content)
{
    content.onTap = [this](QPointF point) { tap(point); };
}

void TapRules::setRule(TapRule rule)
{
    rule_ = rule;
    // A block started by a source tile would otherwise swallow the first taps under the new rule.
    pressBlock_.stop();
}

void TapRules::clearSelection()
{
    Globals.ID_Groupe = Globals.ID_Fonction = Globals.ID_Cmd = "-1";
}

// With tiles from -265 to 0 and from 0 to 265, x = -300 finds the first, 100 the second and 300
// none. This relies on the tiles of a row being stored from left to right. Cameras and graphs must
// be hit exactly.
PageTile* TapRules::tileAt(QPointF point) const
{
    const bool functions = rule_ != TapRule::camera && rule_ != TapRule::graph;
    for (PageTile* tile : content_.tiles()) {
        const QRectF area = PageContent::areaOf(*tile);
        // A row is filled from the left, and its first function tile also takes what lies left of it.
        if (functions ? point.x() < area.right() && point.y() >= area.top() && point.y() <= area.bottom()
                      : area.contains(point))
            return tile;
    }
    return nullptr;
}

void TapRules::tap(QPointF point)
{
    if (rule_ == TapRule::none || pressBlock_.running() || (rule_ == TapRule::graph && Globals.displayPortrait))
        return;
    PageTile* const tapped = tileAt(point);
    for (PageTile* tile : content_.tiles()) {
        if (tile != tapped)
            tile->setColor(State::unselect);
        else if (rule_ == TapRule::source)
            break;
    }

    if (rule_ == TapRule::camera || rule_ == TapRule::graph) {
        clearSelection();
        if (tapped)
            rule_ == TapRule::camera ? openCamera(tapped->ID) : tapGraph(*tapped);
    } else if (auto* function = dynamic_cast<myFunction*>(tapped)) {
        // A miss is null, and the cast keeps it null, so a tap beside the tiles closes the panels.
        tapFunction(*function);
    } else {
        closePanels();
    }
}

void TapRules::tapGraph(PageTile& tile)
{
    Globals.Name_Fonction = tile.nom;
    // `tap` has just reset the identifiers, so a tile without commands leaves "-1" here.
    if (!tile.param_cmd.empty())
        Globals.ID_Fonction = tile.param_cmd.front()->ID;
    openWidePanel(tile);
}

void TapRules::tapFunction(myFunction& tile)
{
    const bool onKey = tile.pointer().x() >= tile.keyZone().left();
    if (!tile.select)
        Globals.Name_Fonction = tile.nom;
    // Switching tiles come before the check for a selected tile, because their key must work again
    // on each tap. The other kinds ignore a tap while selected.
    if (rule_ == TapRule::light || rule_ == TapRule::blind)
        return tapSwitching(tile, onKey);
    if (tile.select)
        return;

    if (auto* scene = dynamic_cast<myFunctionScene*>(&tile))
        tapScene(*scene);
    else if (rule_ == TapRule::source)
        tapSource(tile);
    else if (rule_ == TapRule::panel || (rule_ == TapRule::settings && !onKey))
        openPanel(tile);
    else if (onKey && tile.showsKey())
        openWidePanel(tile);
}

// In landscape a tap on the key both switches and opens the panel. An inactive tile sends nothing,
// but its panel still opens.
void TapRules::tapSwitching(myFunction& tile, bool onKey)
{
    if (onKey && tile.showsKey() && !tile.objStatus.inactif) {
        tile.setColor(State::select);
        rule_ == TapRule::blind ? moveBlind(tile) : switchLight(tile);
    }
    // In portrait the panel would cover the page, so there the key only switches.
    if (!Globals.displayPortrait || !onKey)
        openPanel(tile);
}

void TapRules::tapSource(myFunction& tile)
{
    // Until this timer ends, `tap` drops further presses, so a second source cannot be requested
    // meanwhile.
    pressBlock_.restart();
    // Without a mode of its own the tile would write 0 and pick whichever source has that number.
    if (isNumber(tile.param_int.number("id_mode")) || tile.param.has("v_send"))
        send(tile, tile.param_int.text("id_mode"));
    Globals.ID_Fonction = tile.ID;
}

void TapRules::tapScene(myFunctionScene& tile)
{
    if (tile.objStatus.inactif)
        return;
    Globals.ID_Fonction = tile.ID;
    if (tile.pointer().x() <= tile.keyZone().left()) {
        // Left of the key nothing happens in portrait or during a recording, though the scene's
        // identifier has already been stored.
        if (!Globals.modeRecScene && !Globals.displayPortrait)
            editScene(tile);
    } else if (tile.hasOwnWrite()) {
        tile.setColor(State::select);
        sendOwnWrite(tile);
    } else {
        tile.execScene();
    }
}

void TapRules::editScene(myFunctionScene& tile)
{
    tile.setColor(State::select);
    // An empty password would let anybody in with an empty input.
    if (const QString password = tile.param_int.label("password"); !password.isEmpty() && password != Globals.IntPwd) {
        // Access gained under another password ends here: after a scene with password A, one with
        // B asks again. A scene without a password keeps the current access.
        Globals.AccessMode = AccessLevel::basic;
        Globals.IntPwd = password;
    }
    if (Globals.AccessMode == AccessLevel::integrator || tile.param_int.text("SettingsMode") == "1")
        return openSceneEditor(tile);

    Globals.login->ref_obj = &tile;
    // The callback must be set before `f_open`. A refusal takes back the selection made above.
    Globals.login->f_close = [this](bool access) {
        if (access)
            Globals.AccessMode = AccessLevel::integrator;
        // The page may have changed while the dialog was open.
        if (auto* asker = dynamic_cast<PageTile*>(Globals.login->ref_obj.get()))
            access ? openSceneEditor(*asker) : asker->setColor(State::unselect);
    };
    Globals.login->f_open();
}

} // namespace lumo
