#include "controls/GroupKinds.h"

#include "controls/buttons/myBtnCmd.h"

namespace lumo {
namespace {

std::vector<ControlKind> buttons(std::span<const NamedButtonShape> shapes)
{
    std::vector<ControlKind> kinds;
    for (const NamedButtonShape& each : shapes)
        kinds.push_back(controlKind<myBtnCmd>(each.type, each.shape));
    return kinds;
}

std::vector<ControlKind> sliders()
{
    return {};
}

std::vector<ControlKind> displays()
{
    return {};
}

} // namespace

std::span<const GroupKind> controlGroups()
{
    static const std::vector<GroupKind> kinds = {
        {"btnLine", "myBtnMultiple", GroupKind::nodeID, buttons(lineButtonShapes)},
        {"btnSimple", "myBtnSimple", GroupKind::nodeID, buttons(freeButtonShapes)},
        {"sliderGroup", "mySliderGroup", GroupKind::nodeID, sliders()},
        {"colorGroup", "myColorGroup", GroupKind::nodeID, {}},
        {"infoGroup", "myInfoGroup", GroupKind::scale, displays()},
        {"iconGroup", "myIconGroup", GroupKind::nothing, {}},
        {"moveGroup", "myMoveGroup", GroupKind::scale, {}},
        {"txtGroup", "myTxtGroup", GroupKind::scale, {}},
        {"viewGroup", "myViewGroup", GroupKind::nodeID, {}},
        {"codeGroup", "myCodeGroup", GroupKind::nodeID, {}},
    };
    return kinds;
}

std::span<const GroupKind> cameraGroups()
{
    constexpr size_t upToTheLabels = 8;
    return controlGroups().first(upToTheLabels);
}

} // namespace lumo
