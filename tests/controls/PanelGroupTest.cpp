/*
 * Builds panels from trees of command nodes and checks which groups and controls come out, where
 * they stand and how they bear unusable keys. addGroups takes a model and a list of the kinds it
 * may build, such as controlGroups() or cameraGroups(), and passes over what the list does not
 * hold. The last two tests walk through the tables of shapes and kinds themselves, so they also
 * cover entries added later.
 */
#include "WithPanel.h"
#include "controls/buttons/myBtnCmd.h"
#include "controls/displays/ValueDisplay.h"

namespace lumo {
namespace {

using box::Params;
using testing::ElementsAre;
using testing::IsEmpty;

using PanelGroups = WithPanel;

const box::Point level{"2/0/1", "5.010"};

TEST_F(PanelGroups, WhatIsUnknownBuildsNothingAndLeavesTheRestAlone)
{
    // rocketGroup is unknown and takes its Value_1 with it. btnLine is known but its three names
    // are not, so it stands empty, as viewGroup does. That leaves three groups, and Value_1 and
    // Valve as the two controls.
    open({
        node("rocketGroup", {}, {node("Value_1", {{"txt", "Lost"}})}),
        node("btnLine", {}, {node("Big_Left_1_6"), node("94x51"), node("null")}),
        node("infoGroup", {},
             {node("Value_1", {{"txt", "First"}}), node("Value_3"), node("Valve", {{"unit", "third"}})}),
        node("viewGroup"),
    });
    EXPECT_EQ(driver.all<PanelGroup>().size(), 3);
    EXPECT_EQ(driver.all<PanelControl>().size(), 2);
    EXPECT_THAT(driver.texts(), ElementsAre("First", "---", "---", "third"));
}

TEST_F(PanelGroups, PlacesGroupsAndControlsAndScalesOnlyWhereTheGroupDoes)
{
    // y is not a number and counts as 0. With the group at (20, 100) and the 10 given to addGroups
    // as a shift downwards, Aux lands at (20 + 5, 100 + 0 + 10) = (25, 110).
    const Params where = {{"x", 5}, {"y", "nowhere"}, {"scale", 1.5}};
    const CommandModel model{{},
                             {node("infoGroup", {{"x", 20}, {"y", 100}}, {node("Aux", where)}),
                              node("btnSimple", {}, {node("56x36", where)}),
                              node("txtGroup", {{"hide", "1.0"}}, {node("1", {{"txt", "Hidden"}})})}};
    addGroups(page, &model, controlGroups(), 10);
    // A null model is allowed and adds nothing.
    addGroups(page, nullptr, controlGroups());

    EXPECT_EQ(driver.first<myInfo_Aux>().toScreen({}), middle + QPointF(25, 110));
    // infoGroup obeys the scale of its controls, while btnSimple leaves it at 1.
    EXPECT_EQ(driver.first<myInfo_Aux>().scaleY(), 1.5);
    EXPECT_EQ(driver.first<myBtnCmd>().scaleY(), 1);
    EXPECT_EQ(driver.first<myBtnCmd>().ID, nodeID);
    EXPECT_FALSE(driver.shows("Hidden"));
}

TEST_F(PanelGroups, AHiddenControlStillFollowsItsStatus)
{
    open({node("infoGroup", {}, {node("Value_1", shows(level) + Params{{"hide", 1}})})});
    report(level, 17);
    EXPECT_THAT(driver.texts(), IsEmpty());
    // Made visible without a new report, the control must already show the 17 it received while
    // hidden.
    page.part("myInfoGroup.elem")->children().front()->setVisible(true);
    EXPECT_THAT(driver.texts(), ElementsAre("17"));
}

TEST_F(PanelGroups, ACameraPanelTakesNoViewSelectorAndNoCodePad)
{
    const CommandModel model{{}, {node("viewGroup"), node("codeGroup"), node("txtGroup"), node("moveGroup")}};
    addGroups(page, &model, cameraGroups());
    EXPECT_EQ(driver.all<PanelGroup>().size(), 2);
    EXPECT_TRUE(page.part("myTxtGroup") && page.part("myMoveGroup"));
}

TEST_F(PanelGroups, EveryButtonShapeIsAsWideAsItsNameSaysAndIsFoundByItsClassName)
{
    // The counts keep the loops below from passing on a shortened table; whoever adds a shape has
    // to change them here.
    static_assert(std::size(lineButtonShapes) == 29 && std::size(freeButtonShapes) == 5);
    for (const NamedButtonShape& each : lineButtonShapes) {
        const QStringList words = QString(each.type).split('_');
        // A name of four words ends in a fraction, a shorter one in a divisor. A Big name ending
        // in 2 and 3 would be 376 * 2 / 3 wide, another one ending in 4 would be 256 / 4 = 64.
        const double share = words.size() == 4 ? toNumber(words[2]) / toNumber(words[3]) : 1 / toNumber(words[2]);
        const double width = build<myBtnCmd>("btnLine", each.type).touchArea().width();
        EXPECT_DOUBLE_EQ(width, (words[0] == "Big" ? 376 : 256) * share) << each.type;
        EXPECT_EQ(findButtonShape(each.className).value().width, width) << each.type;
    }
    for (const NamedButtonShape& each : freeButtonShapes) {
        // Free shapes are named by the width and height of their face, so the name can be rebuilt
        // from mcFond.
        const Node& face = build<myBtnCmd>("btnSimple", each.type).face.mcFond;
        EXPECT_EQ(QString("%1x%2").arg(face.width()).arg(face.height()), each.type);
    }
    // The parts of a class name have to stand in the order of the table.
    EXPECT_FALSE(findButtonShape("myBtnLineBig_1_6_Left"));
}

TEST_F(PanelGroups, NoControlWritesByItselfOnGarbageOrStillListensOnceReleased)
{
    for (const char* garbage : {"", "null", "-1", "1e308", "rubbish"}) {
        // Each round gives one unusable text to the keys below, in one control of every kind in
        // controlGroups().
        Params keys = writes(level) + shows(level);
        for (const char* key : {"txt", "unit", "symbol", "symbol_scale", "precision", "factor", "statusFactor", "v_max",
                                "v_min", "defaultSymbol", "nbr_line", "nbr_column", "idSelectFirstView", "dt_repeat"})
            keys[key] = garbage;
        ElemList<CommandNode> groups;
        for (const GroupKind& group : controlGroups()) {
            for (const ControlKind& control : group.controls)
                groups.push_back(node(group.type, {}, {node(control.type, keys)}));
        }
        open(groups);
        report(level, 200);
        // Taken after the first report, so the picture holds the effect of 200 and a difference
        // can come from the second report alone.
        const QImage before = driver.picture();

        // After deleteListener the controls no longer follow their addresses. The second report
        // has to differ from 200, or a control still listening would go unnoticed.
        for (PanelControl* control : driver.all<PanelControl>())
            control->deleteListener();
        report(level, 1);
        EXPECT_TRUE(driver.picture() == before) << garbage;
        EXPECT_THAT(newWrites(5000), IsEmpty()) << garbage;
        // Clears the page for the next round, or the old controls would be found again by all().
        page.removeChildren();
    }
}

} // namespace
} // namespace lumo
