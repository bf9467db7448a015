/*
 * Checks how myConnections directs work to several interfaces and shows their state in one text
 * and one overlay. The fixture lends its overlay to Globals, while the text is handed to open.
 * Some changes show at once and others only when the sandbox runs, so shownAfter(0) lets pending
 * events through before it reads the text.
 */
#include "connections/WithBox.h"

namespace lumo {
namespace {

using box::LineFault;
using testing::ElementsAre;
using testing::IsEmpty;

class Registry : public WithBox {
protected:
    Registry() { Globals.mcNotConnected = &overlay; }
    // The overlay dies with the fixture, and the global pointer must not outlive it.
    ~Registry() override { Globals.mcNotConnected = nullptr; }

    QString shownAfter(qint64 ms)
    {
        sandbox.advance(ms);
        return texte.text();
    }

    Text texte{QRectF(), {}, "before"};
    Node overlay;
};

TEST_F(Registry, TheTextAndTheOverlayFollowTheBox)
{
    overlay.setVisible(false);
    box.line().setFault(LineFault::Refuse);
    myConnections.open({lineTo(box)}, &texte);
    EXPECT_EQ(texte.text(), "before");
    EXPECT_TRUE(overlay.visible());
    EXPECT_EQ(shownAfter(0), "KNX I/O Error");

    box.line().setFault(LineFault::None);
    myConnections.clearSleepMode();
    EXPECT_EQ(texte.text(), "KNX Connecting...");
    EXPECT_EQ(shownAfter(0), "");
    EXPECT_FALSE(overlay.visible());

    myConnections.open({lineTo(box)}, &texte);
    // Opening again first ends the old connection, whose report shows until the new one is up. The
    // box is then left with one connection, not two.
    EXPECT_EQ(texte.text(), "KNX Disconnected");
    EXPECT_EQ(shownAfter(0), "");
    EXPECT_EQ(box.line().openConnections(), 1);

    myConnections.open({interface("2", "URL")}, &texte);
    EXPECT_EQ(shownAfter(0), "");
    EXPECT_FALSE(overlay.visible());
}

TEST_F(Registry, TheTextNamesTheReporterAndListsAllThatAreDown)
{
    TestBox second(sandbox, box::Project());
    myConnections.open({lineTo(box), interface("2", "URL"), interface("3", "modbus"), lineTo(second, "1")}, &texte);
    sandbox.settle();
    myConnections.setSleepMode();
    // The number is that of the last interface to report; behind it come the texts of those that
    // are down, without a separator.
    EXPECT_EQ(texte.text(), "(1) KNX DisconnectedKNX Disconnected");

    myConnections.connection("1")->clearSleepMode();
    // Interface 1 is named as the last to report, but the text that remains is that of interface
    // 0. The overlay hides although 0 is still down.
    EXPECT_EQ(shownAfter(0), "(1) KNX Disconnected");
    EXPECT_FALSE(overlay.visible());
}

TEST_F(Registry, EachOperationGoesToItsOwnInterfaceOrNowhere)
{
    struct Element : StatusControl {
        void setStatus(const KNXEvent& event) override { myConnections.setStatusLight(event.data, param, *this); }
    } element;
    TestBox second(sandbox, box::Project());
    myConnections.open({lineTo(box), lineTo(second, "1"), interface("2", "URL"), interface("3", "modbus")});
    // Discards the greeting, so that the last check on this box covers only what follows.
    newLines();

    element.param = {{"adr_KNX", "a"}, {"DPT_KNX", "5"}, {"adr_KNX_status", "a"}, {"DPT_KNX_status", "5"}};
    // 2 and 3 are interfaces of other kinds; 4 and the empty ID belong to none.
    for (const char* ID : {"2", "3", "4", ""}) {
        element.param.set("int_ID", ID);
        myConnections.setListener(ID, element, element.param);
        EXPECT_EQ(myConnections.sendValue(ID, element.param, "1"), "");
        EXPECT_EQ(myConnections.sendRGB(ID, element.param, {}, "RGB"), "");
        myConnections.sendSceneString(ID, "SE a=1");
        element.setStatus({.data = {"a", {.valeur = 1.0}}});
        EXPECT_FALSE(isNumber(element.objStatus.valeur));
    }

    element.param.set("int_ID", "1");
    myConnections.setListener("1", element, element.param);
    myConnections.sendWatchList();
    myConnections.sendValue("1", element.param, "7");
    EXPECT_THAT(newLines(), IsEmpty());
    EXPECT_THAT(second.lines(), ElementsAre(hello, "WE a", "SE a=07"));
    EXPECT_EQ(element.objStatus.valeur, 7);
}

} // namespace
} // namespace lumo
