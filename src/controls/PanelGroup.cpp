/*
 * Builds a page's groups and their controls from the command model and takes them down again.
 * addGroups makes a PanelGroup for each node of a known type, and its constructor makes the
 * controls. removeGroups works from the inside out: first the controls of a group, then the group.
 */
#include "controls/PanelGroup.h"

#include "platform/Numbers.h"

#include <algorithm>

namespace lumo {
namespace {

void place(Node& element, const ControlParams& param, double offsetY = 0)
{
    element.setPosition(numberOr(param.number("x"), 0), numberOr(param.number("y"), 0) + offsetY);
    if (param.number("hide") == 1)
        element.setVisible(false);
}

// Collects the matches first, so that removing them does not disturb the walk over children().
// Only direct children are found.
template <class T>
std::vector<T*> childrenOfClass(const Node& parent)
{
    std::vector<T*> found;
    for (const auto& child : parent.children()) {
        if (T* match = dynamic_cast<T*>(child.get()))
            found.push_back(match);
    }
    return found;
}

} // namespace

PanelGroup::PanelGroup(const GroupKind& kind, const CommandNode& node)
{
    setName(kind.name);
    for (const auto& child : node.elem) {
        const ControlParams& param = child->param;
        const auto found = std::ranges::find(kind.controls, param.text("type"), &ControlKind::type);
        // An unknown type is skipped, and the remaining controls are still built.
        if (found == kind.controls.end())
            continue;
        PanelControl& control = elem.adopt(found->make());
        control.setParam(param, kind.hands == GroupKind::nodeID ? child->ID : QString());
        place(control, param);
        if (kind.hands == GroupKind::scale)
            control.setScale(numberOr(param.number("scale"), 1));
    }
}

void PanelGroup::removeElem()
{
    for (PanelControl* control : childrenOfClass<PanelControl>(elem)) {
        control->deleteListener();
        control->remove();
    }
}

void addGroups(Node& page, const CommandModel* model, std::span<const GroupKind> kinds, double offsetY)
{
    if (!model)
        return;
    for (const auto& node : model->elem) {
        const auto kind = std::ranges::find(kinds, node->param.text("type"), &GroupKind::type);
        // Only the group gets the offset: with y 40 and offset 100 it stands at 140. Its controls
        // are placed inside it without the offset, which would otherwise count twice.
        if (kind != kinds.end())
            place(page.add<PanelGroup>(*kind, *node), node->param, offsetY);
    }
}

void removeGroups(Node& page)
{
    for (PanelGroup* group : childrenOfClass<PanelGroup>(page)) {
        group->removeElem();
        group->remove();
    }
}

} // namespace lumo
