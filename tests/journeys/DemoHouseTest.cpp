/*
 * Compares the page, group and control types that the app knows with those that the demo house
 * uses. Both sides become sets of texts, a page type alone and a control as "group/control", so a
 * type added on one side only makes the test fail.
 */
#include "box/demo/DemoHouse.h"

#include "pages/PageKinds.h"
#include "pages/panel/PanelPages.h"

#include <gmock/gmock.h>

#include <set>

namespace lumo {
namespace {

TEST(DemoHouse, HoldsEveryPageTypeGroupTypeAndControlTypeAndNoOther)
{
    std::set<std::string> known;
    for (const PageKind& page : pageKinds()) {
        for (const QString& type : page.types)
            known.insert(type.toStdString());
    }
    for (const GroupKind& group : PanelPages::groupKinds()) {
        // A group without controls would add nothing to the set, and its absence from the house
        // would go unnoticed.
        EXPECT_FALSE(group.controls.empty()) << group.name;
        for (const ControlKind& control : group.controls)
            known.insert(group.type.toStdString() + '/' + control.type.toStdString());
    }

    const box::Project house = box::demoHouse();
    std::set<std::string> used;
    for (const box::Place* place : house.places()) {
        for (const box::Category& category : place->categories)
            used.insert(category.type.toStdString());
    }
    for (const box::Function* function : house.functions()) {
        for (const box::Panel& panel : function->panels) {
            for (const box::Control& group : panel.groups) {
                for (const box::Control& control : group.controls)
                    used.insert(group.name.toStdString() + '/' + control.name.toStdString());
            }
        }
    }
    // ContainerEq lists missing and unexpected elements separately.
    EXPECT_THAT(used, testing::ContainerEq(known));
}

} // namespace
} // namespace lumo
