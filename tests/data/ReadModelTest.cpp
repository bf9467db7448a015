/*
 * Writes a small project straight into an SQLite file and checks what paramVisu_AIR makes of it.
 * The fixture puts the store into Globals.myDB; load() then rebuilds the file from an empty
 * project's schema, the shared rows and a test's own change, and has the model read it with
 * initObj. The tests compare lists, parameters and refusals with values that can be traced to
 * those rows.
 */
#include "data/store/SQLite_lumovex.h"
#include "data/store/paramVisu_AIR.h"
#include "platform/Storage.h"
#include "shell/services/Globals.h"
#include "support/Provision.h"
#include "support/TestBox.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

/// Every list is stored out of its order.
constexpr auto rows = R"(
    INSERT INTO settings VALUES (1, 'version_navigation', '2.0');
    INSERT INTO interface VALUES (7, 'Cameras', 'URL'), (0, 'Bus', 'KNX');
    INSERT INTO param_interface VALUES (7, 'a', 'early'), (0, 'a', 'other'), (7, 'a', 'late'), (7, 'none', NULL);
    INSERT INTO navigation VALUES (2, NULL, 2, 'Barn', 'B', NULL), (1, NULL, 1, 'House', 'H', 11),
        (12, 1, 10, 'Cellar', '-1', 12), (11, 1, 6, 'Ground', 'G', NULL), (10, 1, 5, 'Attic', '1', NULL),
        (21, 11, 1, 'Kitchen', NULL, NULL), (20, 11, 1, 'Hall', NULL, NULL), (13, 2, 1, 'Loft', 'L', NULL),
        (99, 98, 1, 'Orphan', NULL, NULL);
    INSERT INTO param_navigation VALUES (21, 'logo', 5);
    INSERT INTO param_navigation_int VALUES (21, 'logo', 6);
    INSERT INTO theme_order VALUES ('blind', 10), ('light', 9);
    INSERT INTO theme VALUES (30, 21, 'Blinds', 'blind'), (31, 21, 'Lights', 'light'), (32, 21, 'Odd', 'unranked');
    INSERT INTO param_theme VALUES (31, 'type', 'light');
    INSERT INTO page VALUES (41, 31, NULL, 2, 'Table', 'Group'), (40, 31, NULL, 1, 'Ceiling', 'Group'),
        (50, NULL, 40, 1, 'Spots', 'Function'), (61, NULL, 50, 2, 'Second', 'Control'),
        (60, NULL, 50, 1, 'First', 'Control'), (62, NULL, 50, 3, 'Bare', 'Control');
    INSERT INTO param_page VALUES (60, 'cmdModel_ID', '70'), (60, 'cmdModel_ID', '71'), (61, 'cmdModel_ID', 70);
    INSERT INTO param_page_int VALUES (50, 'adr_KNX', '1/0/1');
    INSERT INTO cmdModel VALUES (70, NULL, 1), (71, 70, 1), (73, 71, 2), (72, 71, 1);
    INSERT INTO param_cmdModel VALUES (70, 'size', 'small'), (72, 'type', 'Slider'), (72, 'adr_KNX', 'unset');
    INSERT INTO param_cmd_int VALUES (60, 72, 'adr_KNX', '1/0/2');
)";

// Joins the names in list order, so that one comparison checks both the content and the order.
template <class Record>
QString names(const ElemList<Record>& records)
{
    QStringList result;
    for (const auto& record : records)
        result << record->nom;
    return result.join(u' ');
}

struct ReadModel : testing::Test, Sandbox {
    ReadModel() { Globals.myDB = std::make_shared<SQLite_lumovex>("project"); }

    // Answers whether the store calls the new file usable, and expects initObj to agree. The
    // change runs after the rows, so it can alter or drop what they filled.
    bool load(const QByteArray& change = {})
    {
        SQLite_lumovex::deleteDB("project");
        const QByteArray schema = box::Export::of(box::Project()).creates.join(u';').toUtf8();
        // The join puts semicolons only between the CREATE statements, so the last one is closed
        // here. The same goes for the change, which the tests write without a final semicolon.
        SqlDatabase(Storage::path("project"), SqlDatabase::Create)
            .execute("BEGIN;" + schema + ';' + rows + change + ";END");
        const bool usable = Globals.myDB->isUsable();
        EXPECT_EQ(model.initObj(), usable);
        return usable;
    }

    paramVisu_AIR model;
};

TEST_F(ReadModel, InterfacesAreFoundByValueAndTheirParametersAreTexts)
{
    // The index offers 'late' before 'early', so a reader that takes rows as SQLite finds them
    // could end on 'early'; the row stored last has to win. The new value column has no declared
    // type, so 5.0 and 1.5e-7 stay real numbers and must still come out as plain decimal text.
    load(
        "ALTER TABLE param_interface RENAME value TO old; ALTER TABLE param_interface ADD value;"
        "UPDATE param_interface SET value = old; CREATE INDEX backwards ON param_interface (ID, parameter, value DESC);"
        "INSERT INTO param_interface (ID, parameter, value) VALUES ('7', 'whole', 5.0), (7, 'tiny', 1.5e-7)");

    EXPECT_EQ(names(model.getInterfaces()), "Bus Cameras");
    EXPECT_EQ(model.getInterfacesByID("07").entries(),
              (ControlParams::Map{{"a", "late"}, {"none", "null"}, {"whole", "5"}, {"tiny", "0.00000015"}}));
    EXPECT_TRUE(model.getInterfacesByID("8").entries().empty());
}

TEST_F(ReadModel, PlacesFormAnOrderedTreeThatKnowsItsGroundFloors)
{
    load();
    // Orphan is absent because its parent 98 does not exist. Kitchen and Hall below share order 1,
    // so they keep the stored order, 21 before 20.
    ASSERT_EQ(names(model.getNavigation()), "House Barn");
    const auto& floors = model.getNavigation()[0]->elem;
    ASSERT_EQ(names(floors), "Attic Ground Cellar");
    ASSERT_EQ(names(floors[1]->elem), "Kitchen Hall");

    // House names 11 as its ground floor. Attic (order 5) and Ground (6) reach up to it and count
    // as upper floors, while Cellar (10) comes after it. Barn names none, so its Loft counts as
    // upper.
    EXPECT_EQ(std::tuple(floors[0]->niv_sup, floors[1]->niv_sup, floors[2]->niv_sup), std::tuple(true, true, false));
    EXPECT_TRUE(model.getNavigation()[1]->elem[0]->niv_sup);
    EXPECT_EQ(std::tuple(floors[2]->level, floors[2]->short_code, floors[2]->ID_ground), std::tuple(10, "-1", ""));
    const NavigationNode& kitchen = *floors[1]->elem[0];
    EXPECT_EQ(std::tuple(kitchen.niveau, kitchen.param.text("logo"), kitchen.param_int.text("logo")),
              std::tuple(2, "5", "6"));
}

TEST_F(ReadModel, CategoriesComeInTheRankOfTheirTypeAndStayUntilTheNextLoad)
{
    EXPECT_FALSE(model.loaded());
    EXPECT_FALSE(model.getCategorie("21"));
    load();

    // Rank 9 comes before 10; compared as texts, "10" would come first.
    EXPECT_EQ(Globals.themeOrder, QStringList({"light", "blind"}));
    // Odd is left out because its type has no rank. Its ID 32 is still known to getPage below,
    // which gives an empty list, whereas an ID of the wrong kind gives no value.
    EXPECT_EQ(names(model.getCategorie("21").value()), "Lights Blinds");
    EXPECT_TRUE(model.getCategorie("20").value().empty());
    EXPECT_FALSE(model.getCategorie("30"));
    EXPECT_TRUE(model.getPage("32").value().empty());
    EXPECT_FALSE(model.getPage("21"));

    model.getCategorie("21")->front()->param.set("type", "changed");
    EXPECT_EQ(model.getCategorie("21")->front()->param.text("type"), "changed");
    model.initObj();
    EXPECT_EQ(model.getCategorie("21")->front()->param.text("type"), "light");
}

TEST_F(ReadModel, TheVersionDecidesWhatIsRead)
{
    const auto tile = [this] { return model.getPage("31").value().at(0)->elem.at(0); };
    // Version 2.0 does without param_page_int, so dropping it leaves the file usable. A value set
    // in param_int then shows up in param as well; in version 1.0 the two are separate.
    ASSERT_TRUE(load("DROP TABLE param_page_int"));
    EXPECT_EQ(names(*model.getPage("31")), "Ceiling Table");
    EXPECT_EQ(names(tile()->elem), "First Second Bare");
    tile()->param_int.set("added", "1");
    EXPECT_TRUE(tile()->param.has("added"));

    for (const char* change : {"DROP TABLE settings", "UPDATE settings SET value = NULL"}) {
        ASSERT_TRUE(load(change + QByteArray("; ALTER TABLE navigation DROP short_code")));
        EXPECT_EQ(Globals.navigation_version, "1.0");
        EXPECT_FALSE(model.getNavigation()[0]->short_code);
        EXPECT_EQ(tile()->param_int.text("adr_KNX"), "1/0/1");
        EXPECT_FALSE(tile()->param.has("adr_KNX"));
    }
}

TEST_F(ReadModel, PagesShareACommandModelButNotTheirChangesToIt)
{
    load();
    // Pages 60 and 61 both lead to model 70, then 71, then 72, which has order 1 although 73 is
    // stored before it. Each call asks the model anew, so a change that leaked to the other page
    // would be seen.
    const auto slider = [this](const char* page) { return model.getCmd(page)->elem.at(0)->elem.at(0); };
    slider("60")->param.set("added", "1");

    EXPECT_EQ(model.getCmd("60")->param.text("size"), "small");
    EXPECT_EQ(slider("60")->ID, "72");
    EXPECT_EQ(slider("60")->param.entries(),
              (ControlParams::Map{{"type", "Slider"}, {"adr_KNX", "1/0/2"}, {"added", "1"}}));
    EXPECT_EQ(slider("61")->param.entries(), (ControlParams::Map{{"type", "Slider"}, {"adr_KNX", "unset"}}));
    EXPECT_TRUE(model.getCmd("62")->elem.empty());
    EXPECT_FALSE(model.getCmd("50"));
}

TEST_F(ReadModel, AnIncompleteOrLoopingDatabaseIsNotUsable)
{
    // The last three changes close loops: page 40 under 60, 50 and 40 again; model 70 under
    // itself; and a second row for place 1 below 21, which already lies below 11 and 1.
    for (const char* damage :
         {"DROP TABLE param_cmd_int", "ALTER TABLE page DROP [order]", "ALTER TABLE navigation DROP ID_ground",
          "UPDATE page SET ID_parent = 60 WHERE ID = 40", "UPDATE cmdModel SET ID_parent = 70 WHERE ID = 70",
          "INSERT INTO navigation (ID, ID_parent) VALUES (1, 21)"}) {
        // A good load comes first, so the empty navigation afterwards shows that a failed load
        // also clears the old tree.
        ASSERT_TRUE(load());
        EXPECT_FALSE(load(damage)) << damage;
        EXPECT_TRUE(Globals.myDB->DB_Exist());
        EXPECT_TRUE(model.getNavigation().empty());
    }
}

TEST_F(ReadModel, ProbingForADatabaseCreatesNone)
{
    // SQLite by default creates a missing file when it is opened, so both probes have to avoid
    // that.
    EXPECT_FALSE(Globals.myDB->DB_Exist());
    EXPECT_FALSE(model.initObj());
    EXPECT_FALSE(QFile::exists(Storage::path("project")));
}

TEST_F(ReadModel, TheProvisionedDemoHouseHasEveryCategoryAndPanel)
{
    const TestBox box(*this);
    provision(box);
    ASSERT_TRUE(model.initObj());

    for (const box::Function* function : box.project().functions()) {
        for (const box::Panel& panel : function->panels) {
            ASSERT_TRUE(model.getCmd(panel.ID()));
            EXPECT_EQ(model.getCmd(panel.ID())->elem.size(), panel.groups.size());
        }
    }
    // Equal sizes also show that no category was dropped for want of a rank.
    for (const box::Place* place : box.project().places())
        EXPECT_EQ(model.getCategorie(place->ID()).value().size(), place->categories.size());
}

} // namespace
} // namespace lumo
