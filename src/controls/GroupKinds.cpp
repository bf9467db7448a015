/*
 * Turns the `type` texts of group and control nodes into what a panel builds for them. The helpers
 * list a group's controls as pairs of type and factory, and controlGroups joins them with the
 * group's name and the extra it hands on. PanelGroup looks its nodes up here and calls the
 * factory, which makes a new control each time. A control type must be unique only within its
 * group: "H_1" is both a slider and a joystick.
 */
#include "controls/GroupKinds.h"

#include "controls/buttons/myBtnCmd.h"
#include "controls/code/myCode_1.h"
#include "controls/colour/myColorCycle.h"
#include "controls/colour/mySliderRGB.h"
#include "controls/colour/mySlider_H_RGB.h"
#include "controls/displays/ValueDisplay.h"
#include "controls/displays/myCmdTxt1.h"
#include "controls/displays/myStIcon.h"
#include "controls/joysticks/myJoystickH1.h"
#include "controls/joysticks/myJoystickMove.h"
#include "controls/sliders/mySliderAC.h"
#include "controls/sliders/mySliderBase.h"
#include "controls/sliders/mySliderBlind.h"
#include "controls/sliders/mySliderSlat.h"
#include "controls/sliders/mySlider_H_1.h"
#include "controls/views/myMultiView.h"

namespace lumo {
namespace {

std::vector<ControlKind> buttons(std::span<const NamedButtonShape> shapes)
{
    std::vector<ControlKind> kinds;
    // controlKind takes the shape by value and the factory keeps that copy, so the one class
    // myBtnCmd can serve many types.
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
    return {
        controlKind<myInfo_HVAC_Mode>("HVAC_Mode"),
        controlKind<myInfo_Value_1>("Value_1"),
        controlKind<myInfo_Value_2>("Value_2"),
        controlKind<myInfo_Valve>("Valve"),
        controlKind<myInfo_Aux>("Aux"),
        controlKind<myInfo_Ventil_Mode>("Ventilation_Mode"),
        controlKind<myInfo_Ventil_Speed>("Ventilation_Speed"),
    };
}

std::vector<ControlKind> joysticks()
{
    return {controlKind<myJoystickH1>("H_1"), controlKind<myJoystickMove>("Move")};
}

std::vector<ControlKind> viewSelectors()
{
    return {controlKind<myMultiView_4x4>("4x4"), controlKind<myMultiView_3x2>("3x2")};
}

} // namespace

std::span<const GroupKind> controlGroups()
{
    // Built at the first call and kept until the program ends, so the spans given out stay valid.
    // The order counts, because cameraGroups takes its entries from the front: a group that is not
    // for cameras belongs after txtGroup.
    static const std::vector<GroupKind> kinds = {
        {"btnLine", "myBtnMultiple", GroupKind::nodeID, buttons(lineButtonShapes)},
        {"btnSimple", "myBtnSimple", GroupKind::nodeID, buttons(freeButtonShapes)},
        {"sliderGroup", "mySliderGroup", GroupKind::nodeID, sliders()},
        {"colorGroup", "myColorGroup", GroupKind::nodeID, {controlKind<myColorCycle>("Cycle_1")}},
        {"infoGroup", "myInfoGroup", GroupKind::scale, displays()},
        {"iconGroup", "myIconGroup", GroupKind::nothing, {controlKind<myStIcon>("stIcon")}},
        {"moveGroup", "myMoveGroup", GroupKind::scale, joysticks()},
        {"txtGroup", "myTxtGroup", GroupKind::scale, {controlKind<myCmdTxt1>("1")}},
        {"viewGroup", "myViewGroup", GroupKind::nodeID, viewSelectors()},
        {"codeGroup", "myCodeGroup", GroupKind::nodeID, {controlKind<myCode_1>("Code_1")}},
    };
    return kinds;
}

std::span<const GroupKind> cameraGroups()
{
    // Counts the entries from btnLine to txtGroup, which leaves out viewGroup and codeGroup. It
    // must change with each entry added or removed in that range.
    constexpr size_t upToTheLabels = 8;
    return controlGroups().first(upToTheLabels);
}

} // namespace lumo
