/*
 * Checks how OpenRemote panels are loaded over HTTP and how their buttons are clicked. load serves
 * a list of names and one layout for all of them, opens interface 3 with the request paths in
 * param and returns the connection once loading has settled. The tests then look at the requests
 * the box has seen and at the screens, groups and buttons read from the XML. Answers meant for a
 * single panel must be in place before load.
 */
#include "connections/WithBox.h"
#include "connections/myConOpenRemote.h"

namespace lumo {
namespace {

using box::Reply;
using testing::ElementsAre;
using testing::Key;

// Two buttons stand in an absolute block, one in a background, which is not read, one in a grid
// cell and one in a grid without columns.
constexpr auto panel = R"(<o:openremote xmlns:o="urn:controller">
  <o:screens>
    <o:screen id="5" name="TV">
      <o:absolute left="40" top="60">
        <o:button id="17" name="Volume%20up" hasControlCommand="true" repeat="true">
          <o:default><o:image src="Big@Left~t.JPG"/></o:default>
        </o:button>
        <o:button id="18"><o:default/></o:button>
      </o:absolute>
      <o:background><o:button id="99"/></o:background>
      <o:grid left="10" top="0" width="300" height="200" cols="3" rows="2">
        <o:cell x="2" y="1">
          <o:button id="19" name="Lamp" hasControlCommand="false">
            <o:default><o:image src="Lamp~s~12.jpg"/></o:default>
            <o:navigate toScreen="6" toGroup="2"/>
          </o:button>
        </o:cell>
      </o:grid>
    </o:screen>
    <o:screen id="6" name="Broken grid"><o:grid width="9" cols="0"><o:cell><o:button id="20"/></o:cell></o:grid></o:screen>
  </o:screens>
  <o:groups><o:group name="Séjour"><o:include ref="6"/><o:include ref="5"/></o:group></o:groups>
</o:openremote>)";

class OpenRemote : public WithBox {
protected:
    const myConOpenRemote& load(const QByteArray& list)
    {
        box.http().serve("/list", Reply::xml("<panels>" + list + "</panels>"));
        box.http().serve("/panel/*", Reply::xml(panel));
        myConnections.open({interface("3", "openremote", param)});
        sandbox.settle();
        return *myConnections.connection<myConOpenRemote>("3");
    }

    ControlParams param{{"ip", "local"},
                        {"port", QString::number(box.httpPort())},
                        {"request_id_list", "/list"},
                        {"request_panel", "/panel/"},
                        {"send_cmd", "/control/"}};
};

TEST_F(OpenRemote, LoadsThePanelsInTurnAndSkipsThoseThatFail)
{
    // Neither an error status nor XML that breaks off may keep the next panel from being
    // requested.
    box.http().serve("/panel/Gone", Reply::error(404));
    box.http().serve("/panel/Broken", Reply::xml("<openremote><screens>"));
    const auto& remote = load(R"(<p name="Gone"/><p name="Main Floor"/><p name="Broken"/><p name="Attic"/>)");

    EXPECT_THAT(requestTargets(), ElementsAre("POST /list", "POST /panel/Gone", "POST /panel/Main%20Floor",
                                              "POST /panel/Broken", "POST /panel/Attic"));
    // The keys are sorted, and they are the percent-encoded names used in the requests.
    EXPECT_THAT(remote.controls, ElementsAre(Key("Attic"), Key("Main%20Floor")));
    // Opening has replaced "local" in the very record that was passed in.
    EXPECT_EQ(param.text("ip"), "127.0.0.1");
}

TEST_F(OpenRemote, ButtonsTakeTheirPlaceFromTheLayoutAndTheirLookFromTheImageName)
{
    const OpenRemotePanel& attic = load(R"(<p name="Attic"/>)").controls.at("Attic");
    // The key holds é as the single byte E9, and the includes keep their order from the XML.
    EXPECT_THAT(attic.c_groups.at("S%E9jour"), ElementsAre("6", "5"));
    EXPECT_EQ(attic.c_screens.at("5").nom, "TV");
    const auto& buttons = attic.c_screens.at("5").buttons;
    ASSERT_EQ(buttons.size(), 3u);
    const auto look = [](const OpenRemoteButton& b) { return std::tuple(b.ID, b.btnX, b.btnY, b.center, b.typ); };

    // From Big@Left~t.JPG the part before the ~ remains, with the @ turned into an underscore.
    EXPECT_EQ(look(buttons[0]), std::tuple("17", 40, 60, false, "Big_Left"));
    // The attribute repeat="true" becomes an interval of 500, and the name is percent-decoded.
    EXPECT_EQ(buttons[0].param.entries(), (ControlParams::Map{{"int_ID", "3"},
                                                              {"ID", "17"},
                                                              {"cmd_typ", "std"},
                                                              {"hasControlCommand", "true"},
                                                              {"dt_repeat", "500"},
                                                              {"txt", "Volume up"}}));
    EXPECT_EQ(look(buttons[1]), std::tuple("18", 40, 60, false, ""));
    // A grid button stands in the middle of its cell. Columns are 300 / 3 = 100 wide, so x is 10 +
    // 2.5 * 100 = 260; rows are 200 / 2 = 100 high, so y is 1.5 * 100 = 150.
    EXPECT_EQ(look(buttons[2]), std::tuple("19", 260, 150, true, "Lamp"));
    EXPECT_EQ(buttons[2].param.entries(), (ControlParams::Map{{"int_ID", "3"},
                                                              {"ID", "19"},
                                                              {"cmd_typ", "std"},
                                                              {"hasControlCommand", "false"},
                                                              {"symbol", "12"},
                                                              {"nav_toScreen", "6"},
                                                              {"nav_toGroup", "2"}}));
    // With cols at 0 no cell width can be worked out, and the button ends up at 0, 0.
    EXPECT_EQ(look(attic.c_screens.at("6").buttons.at(0)), std::tuple("20", 0, 0, true, ""));
}

TEST_F(OpenRemote, APressClicksAlsoWhileRecordingAndASceneRepeatsIt)
{
    const auto& buttons = load(R"(<p name="Attic"/>)").controls.at("Attic").c_screens.at("5").buttons;
    // Drops the requests made while loading, so that only clicks are counted below.
    box.clearRecord();
    Globals.modeRecScene = true;

    // A button whose hasControlCommand is false has no command, and a colour has none for any
    // interface of this kind: both calls return an empty text and send no request.
    EXPECT_EQ(myConnections.sendValue("3", buttons.at(2).param, ""), "");
    EXPECT_EQ(myConnections.sendRGB("3", buttons.at(0).param, {}), "");
    const QString command = myConnections.sendValue("3", buttons.at(0).param, "");
    EXPECT_EQ(command, box.url("/control/17/click"));
    myConnections.sendSceneString("3", command);
    // The first click left although a scene is being recorded; the second is the scene repeating
    // it.
    EXPECT_THAT(requestTargets(), ElementsAre("GET /control/17/click", "GET /control/17/click"));
}

} // namespace
} // namespace lumo
