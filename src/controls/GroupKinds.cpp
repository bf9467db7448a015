#include "controls/GroupKinds.h"

#include "controls/buttons/myBtnCmd.h"
#include "controls/colour/myColorCycle.h"
#include "controls/colour/mySliderRGB.h"
#include "controls/colour/mySlider_H_RGB.h"
#include "controls/sliders/mySliderAC.h"
#include "controls/sliders/mySliderBase.h"
#include "controls/sliders/mySliderBlind.h"
#include "controls/sliders/mySliderSlat.h"
#include "controls/sliders/mySlider_H_1.h"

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
    return {
        controlKind<mySliderLight>("Light"), controlKind<mySliderValue>("Value"),  controlKind<mySlider_H_1>("H_1"),
        controlKind<mySliderAC>("AC"),       controlKind<mySliderBlind>("Blind"),  controlKind<mySliderSlat>("Slat"),
        controlKind<mySliderRGB>("RGB"),     controlKind<mySlider_H_RGB>("H_RGB"),
    };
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
        {"colorGroup", "myColorGroup", GroupKind::nodeID, {controlKind<myColorCycle>("Cycle_1")}},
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
