/*
 * Fills the command panel with pages side by side, either from the command models of a tile's
 * records or from the screens of an OpenRemote panel. Both ways append through addPage, which
 * derives the position from the pages already there, so old content has to go through removeAll
 * first. removeAll releases the groups and the listening controls before it deletes the nodes.
 */
#include "pages/panel/PanelPages.h"

#include "connections/myConOpenRemote.h"
#include "connections/myConnections.h"
#include "controls/PanelGroup.h"
#include "controls/buttons/myBtnCmd.h"
#include "data/store/paramVisu_AIR.h"
#include "monitoring/graph/myGraphInfo.h"
#include "platform/Escape.h"
#include "scenes/timers/week/myTimerWeek.h"
#include "shell/services/Globals.h"

namespace lumo::PanelPages {
namespace {

constexpr double pagePitch = GlobalState::cmd_width_small - 20;
constexpr double groupOffsetY = 10;

Node& addPage(Node& holder)
{
    // Read before the new page is added, so that the first page lies at 0, the second at one pitch
    // and the third at two.
    const double x = pagePitch * static_cast<double>(holder.children().size());
    Node& page = holder.add();
    page.setX(x);
    return page;
}

template <class Value>
const Value* lookUp(const std::map<QString, Value>& map, const QString& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

void addButtons(Node& page, const OpenRemoteScreen& screen)
{
    for (const OpenRemoteButton& each : screen.buttons) {
        const std::optional<ButtonShape> shape = findButtonShape(each.typ.toStdString());
        if (!shape)
            continue;
        auto& button = page.add<myBtnCmd>(*shape);
        // Without `center` the position means the top left corner of the touch area: if that area
        // starts at (-30, -20), a button at (100, 50) gets its origin at (130, 70).
        button.setPosition(QPointF(each.btnX, each.btnY) - (each.center ? QPointF() : button.touchArea().topLeft()));
        button.setParam(each.param, each.ID);
    }
}

} // namespace

std::span<const GroupKind> groupKinds()
{
    // Static, because the returned span points into it and must stay valid after the call.
    static const std::vector<GroupKind> kinds = [] {
        std::vector<GroupKind> all(controlGroups().begin(), controlGroups().end());
        all.push_back({"graphGroup", "myGraphGroup", GroupKind::scale, {controlKind<myGraphInfo>("day")}});
        all.push_back({"timerGroup", "myTimerGroup", GroupKind::nodeID, {controlKind<myTimerWeek>("Timer_Week")}});
        return all;
    }();
    return kinds;
}

void addStandard(Node& holder, const ElemList<PageRecord>& records)
{
    for (const auto& record : records)
        addGroups(addPage(holder), Globals.paramVisu->getCmd(record->ID).get(), groupKinds(), groupOffsetY);
}

void addOpenRemote(Node& holder, const PageRecord& record)
{
    const ControlParams& names = record.param_int;
    const auto* controller = myConnections.connection<myConOpenRemote>(names.text("int_ID"));
    if (!controller || !names.has("ID_Control") || !names.has("ID_Group"))
        return;
    const OpenRemotePanel* panel = lookUp(controller->controls, escape(names.text("ID_Control")));
    const QStringList* screens = panel ? lookUp(panel->c_groups, escape(names.text("ID_Group"))) : nullptr;
    for (const QString& IDScreen : screens ? *screens : QStringList()) {
        // An empty identifier ends the list; whatever follows it is not shown.
        if (IDScreen.isEmpty())
            break;
        // A screen that is not found still takes up an empty page.
        Node& page = addPage(holder);
        if (const OpenRemoteScreen* screen = lookUp(panel->c_screens, IDScreen))
            addButtons(page, *screen);
    }
}

void removeAll(Node& holder)
{
    for (const auto& page : holder.children()) {
        removeGroups(*page);
        for (const auto& child : page->children()) {
            if (auto* button = dynamic_cast<PanelControl*>(child.get()))
                button->deleteListener();
        }
    }
    holder.removeChildren();
}

} // namespace lumo::PanelPages
