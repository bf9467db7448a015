/*
 * Checks how KNX elements register, hear reports and write through myConnections, against a test
 * box that records the lines it gets. The fixture connects before each test. Lamp registers on
 * construction and collects what arrives; boxSends carries lines from the box to it, and newLines
 * gives what has reached the box since the last call, after letting the given milliseconds pass.
 * The time is that of the sandbox, so spacings are checked to the millisecond. WE lines ask for
 * addresses to be watched, SE lines write to them.
 */
#include "connections/WithBox.h"

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An element that registers at once and keeps what it hears.
struct Lamp : StatusControl {
    explicit Lamp(const ControlParams& record)
    {
        param = record;
        // An element that names no interface belongs to interface 0, the one that write uses too.
        param.set("int_ID", param.text("int_ID", "0"));
        myConnections.setListener(param.text("int_ID"), *this, param);
    }
    explicit Lamp(const QString& adr) : Lamp(ControlParams{{"adr_KNX_status", adr}, {"DPT_KNX_status", "5.001"}}) {}

    void setStatus(const KNXEvent& event) override
    {
        heard << event.type + '=' + numberText(event.data.data.number());
        myConnections.setStatusLight(event.data, param, *this);
    }

    QStringList heard;
};

class BoxConnection : public WithBox {
protected:
    BoxConnection() { connect(); }

    // Gives what is watched again after a reconnect. The first newLines() discards older lines,
    // and mid(1) drops the greeting of the new connection.
    QStringList linesAfterWaking()
    {
        newLines();
        myConnections.setSleepMode();
        myConnections.clearSleepMode();
        return newLines().mid(1);
    }

    void boxSends(const QByteArray& lines)
    {
        box.line().sendBytes(lines);
        sandbox.settle();
    }

    static QString write(const ControlParams& param, const QString& valeur = "1")
    {
        return myConnections.sendValue("0", param, valeur);
    }
};

TEST_F(BoxConnection, AWatchedElementFollowsTheHouseAlsoAcrossAReconnect)
{
    box.setHex("1/1/1", "FF");
    const Lamp lamp("1/1/1,1/1/2");
    EXPECT_THAT(newLines(), IsEmpty());
    myConnections.sendWatchList();
    // The second call adds no line, as both addresses are already watched.
    myConnections.sendWatchList();
    EXPECT_THAT(newLines(), ElementsAre("WE 1/1/1,1/1/2"));
    EXPECT_EQ(lamp.objStatus.valeur, 100);

    box.line().closeConnections();
    // The value changes while the connection is down and counts once the address is watched again:
    // (100 + 0) / 2 = 50. Until then 1/1/2 had no value, and the status was the 100 of 1/1/1
    // alone.
    box.setHex("1/1/2", "00");
    sandbox.advance(10'000);
    EXPECT_EQ(lamp.objStatus.valeur, 50);
}

TEST_F(BoxConnection, EachAddressIsHeardOnceWithTheTypeOfItsFirstRegistration)
{
    const Lamp untyped(ControlParams{{"adr_KNX_status", "a"}});
    // Types go by position and the last one serves for the rest, so b, fourth in its list, gets 6
    // and reads FF as -1. Empty and null addresses are passed over, numbered suffixes are read up
    // to the first gap, and a keeps 5.001 although its blocking entry says 7.004.
    const Lamp lamp({{"adr_KNX_status", "a,null,,b"},
                     {"DPT_KNX_status", "5.001,1,6"},
                     {"adr_KNX_status_1", "c"},
                     {"DPT_KNX_status_1", "5,1"},
                     {"adr_KNX_status_2", "d"},
                     {"DPT_KNX_status_2", "5.003"},
                     {"adr_KNX_status_4", "after a gap"},
                     {"adr_KNX_blocking", "a,e"},
                     {"DPT_KNX_blocking", "7.004"}});
    const Lamp noBlockingType(ControlParams{{"adr_KNX_blocking", "f"}, {"DPT_KNX_blocking", ""}});
    myConnections.sendWatchList();
    EXPECT_THAT(newLines(), ElementsAre("WE a,b,c,d,e"));

    boxSends("dE a=FF\neE,b=FF\ndE c=FF=00\ndE d=FF\ndE e=FF\ndE f=FF\ncE a=00\naE a=00\ndE\ndE =\ndE a\n");
    // Nothing comes of the cE and aE lines, of f, which is not watched, or of lines without an
    // address. For c the text after the second = is dropped, and a without a value is heard as
    // NaN.
    EXPECT_THAT(lamp.heard, ElementsAre("0_a=100", "0_b=-1", "0_c=255", "0_d=360", "0_e=25.5", "0_a=NaN"));
}

TEST_F(BoxConnection, WatchLinesStayBelowAHundredCharacters)
{
    const QString endless(120, 'x');
    QStringList addresses;
    for (int i = 10; i < 25; ++i)
        addresses << QString("1/%1/").arg(i);
    // Fifteen addresses of 5 characters and 14 commas make 89. With "WE " and ",2/2/22" the line
    // has 99 characters and stays whole; ",2/2/222" would make 100 and opens a new line. An
    // address longer than the limit goes out alone.
    const QString fifteen = addresses.join(',');

    for (const auto& [rest, lines] :
         {std::pair<QString, QStringList>{",2/2/22,3", {"WE " + fifteen + ",2/2/22", "WE 3"}},
          {",2/2/222," + endless, {"WE " + fifteen, "WE 2/2/222", "WE " + endless}}}) {
        const Lamp lamp(fifteen + rest);
        myConnections.sendWatchList();
        EXPECT_EQ(newLines(), lines);
    }
}

TEST_F(BoxConnection, AnAddressIsWatchedAgainForAsLongAsAnElementHoldsIt)
{
    Lamp released("a,b");
    std::optional<Lamp> destroyed("a");
    myConnections.clearListener(released);
    // The second release must not use up the hold that the other element has on a.
    myConnections.clearListener(released);
    EXPECT_THAT(linesAfterWaking(), ElementsAre("WE a"));

    destroyed.reset();
    EXPECT_THAT(linesAfterWaking(), IsEmpty());
    boxSends("dE a=FF\n");
    EXPECT_THAT(released.heard, IsEmpty());

    const Lamp late("c");
    myConnections.clearAllWatch();
    myConnections.sendWatchList();
    // The UE line also names a and b, which no element holds by now, and after clearAllWatch the
    // call to sendWatchList adds nothing.
    EXPECT_THAT(newLines(), ElementsAre("UE a,b,c"));
    boxSends("dE c=FF\n");
    EXPECT_THAT(late.heard, IsEmpty());
}

TEST_F(BoxConnection, ALateReleaseLeavesTheNextPageAndTheNextProjectAlone)
{
    for (const auto& leave :
         std::vector<std::function<void()>>{[] { myConnections.clearAllWatch(); }, [&] { connect(); }}) {
        Lamp released("a");
        std::optional<Lamp> destroyed("a");
        leave();
        const Lamp next("a");
        // The old elements let go only after next has registered the same address. If a release
        // counted by address alone, it would end the watch that next needs.
        myConnections.clearListener(released);
        destroyed.reset();
        EXPECT_THAT(linesAfterWaking(), ElementsAre("WE a"));
    }
}

TEST_F(BoxConnection, ABurstOfReportsArrivesWholeAndInOrder)
{
    const Lamp lamp(ControlParams{{"adr_KNX_status", "a"}, {"DPT_KNX_status", "7.001"}});
    QByteArray burst;
    QStringList expected;
    for (int i = 0; i < 10'000; ++i) {
        // The numbers travel as hex without leading zeros: 10 leaves as a, 255 as ff.
        burst += "eE a=" + QByteArray::number(i, 16) + '\n';
        expected << "0_a=" + QString::number(i);
    }
    boxSends(burst);
    EXPECT_TRUE(lamp.heard == expected);
}

TEST_F(BoxConnection, AWriteIsBuiltFromTheElementsRecord)
{
    // Types and values go by position, the last one repeated: a gets 1 as 1.001, b and c get 50 as
    // 5.001, which is 127.5 cut to 7F. On release, addresses and values come from the _release
    // entries, but the types from DPT_KNX, as the record has none for the release.
    const ControlParams button{{"adr_KNX", "a,b,c"},
                               {"DPT_KNX", "1.001,5.001"},
                               {"v_send", "1,50"},
                               {"adr_KNX_release", "r,s"},
                               {"v_send_release", "0"}};
    const struct {
        ControlParams param;
        QString valeur;
        QString command;
    } cases[] = {
        {{{"adr_KNX", "a"}, {"DPT_KNX", "9.001"}}, "21.5", "SE a=190C"},
        {{{"adr_KNX", "a"}, {"DPT_KNX", "1"}, {"dt", "300"}}, "1", "SE [300],a=1"},
        {{{"adr_KNX", "a,b"}, {"DPT_KNX", "1"}, {"dt", "-5"}}, "1", "SE a=1, b=1"},
        {button, "", "SE a=1, b=7F, c=7F"},
        {button, "release", "SE r=0, s=00"},
        {{{"adr_KNX", "a"}, {"DPT_KNX", "1"}, {"DPT_KNX_release", "7"}, {"v_send_release", "9"}},
         "release",
         "SE a=0009"},
        {{{"adr_KNX", "a"},
          {"DPT_KNX", "SolvarenObject_6bytes"},
          {"sector", "3,1..4"},
          {"Befehl", "1"},
          {"Funktion", "9"},
          {"Priority", "2"}},
         "50",
         "SE a=0504497F0000, a=0604497F0000"},
        {{{"adr_KNX", "a"}, {"DPT_KNX", "Solvaren_GLT-Cmd"}, {"OT", "1"}, {"BT", "5"}, {"Funktion", "10"}},
         "50",
         "SE a=850A7F00"},
        {{{"adr_KNX", "a,null,,d"}, {"DPT_KNX", "19,1"}}, "1", "SE d=1"},
        {{{"adr_KNX", "a"}, {"DPT_KNX", "5.001"}, {"v_send", "50"}}, "release", ""},
        {{{"adr_KNX", "a"}}, "1", "no_action"},
        {{{"DPT_KNX", "1"}}, "1", "no_action"},
    };
    for (const auto& [param, valeur, command] : cases) {
        EXPECT_EQ(write(param, valeur), command);
        QStringList lines;
        // The returned command joins its items in one text, but each leaves as a line of its own
        // and without the [300]. Waiting 400 ms covers three items at the default spacing of 200.
        for (const QString& item :
             command.startsWith("SE ") ? command.mid(3).remove("[300],").split(", ") : QStringList())
            lines << "SE " + item;
        EXPECT_EQ(newLines(400), lines);
    }
}

TEST_F(BoxConnection, ItemsLeaveOneSpacingApart)
{
    for (const auto& [dt, spacing] : {std::pair{"null", 200}, {"0", 200}, {"750", 750}}) {
        write({{"adr_KNX", "a,b,c"}, {"DPT_KNX", "1"}, {"dt", dt}});
        EXPECT_THAT(newLines(spacing - 1), ElementsAre("SE a=1"));
        EXPECT_THAT(newLines(1), ElementsAre("SE b=1"));
        EXPECT_THAT(newLines(spacing - 1), IsEmpty());
        EXPECT_THAT(newLines(1), ElementsAre("SE c=1"));
    }
}

TEST_F(BoxConnection, ANewWriteOvertakesOnlyWhatIsUnsentToItsOwnAddresses)
{
    write({{"adr_KNX", "a,b,c,d"}, {"DPT_KNX", "1"}}, "0");
    EXPECT_THAT(newLines(100), ElementsAre("SE a=0"));
    // The old b=0 was due at 200 ms and is dropped for the new one. x leaves at once, at 100, and
    // b=1 at 300, while c keeps its own time of 400.
    write({{"adr_KNX", "x,b"}, {"DPT_KNX", "1"}}, "1");
    EXPECT_THAT(newLines(299), ElementsAre("SE x=1", "SE b=1"));
    EXPECT_THAT(newLines(1), ElementsAre("SE c=0"));

    myConnections.open({lineTo(box)});
    EXPECT_THAT(newLines(1'000), ElementsAre(hello)) << "a reload ends the rest";
}

TEST_F(BoxConnection, WhileASceneIsRecordedOnlyLiveValuesAndColoursLeave)
{
    const ControlParams param{{"adr_KNX", "a,b"}, {"DPT_KNX", "1"}};
    Globals.modeRecScene = true;
    // The command is still returned for the scene, though no line leaves.
    const QString command = write(param);
    myConnections.sendRGB("0", {{"adr_KNX", "rgb"}, {"DPT_KNX", "232.600"}}, {100, 50, 0}, "RGB");
    EXPECT_THAT(newLines(1'000), ElementsAre("SE rgb=FF7F00"));

    Globals.RecSceneLive = true;
    EXPECT_EQ(write(param), command);
    EXPECT_THAT(newLines(1'000), ElementsAre("SE a=1", "SE b=1"));
    // A scene sends its command as one line, where write spreads the items over time.
    myConnections.sendSceneString("0", command);
    EXPECT_THAT(newLines(), ElementsAre("SE a=1, b=1"));
}

TEST_F(BoxConnection, AColourLeavesAsOneLineWithoutItsWhite)
{
    ControlParams param;
    for (const QString channel : {"R", "G", "B", "W"}) {
        param.set("adr_KNX_" + channel, channel.toLower());
        param.set("DPT_KNX_" + channel, "5.001");
    }
    EXPECT_EQ(myConnections.sendRGB("0", param, {100, 50, 0, 10}), "SE [50],r=FF, g=7F, b=00");
    // With an address for each channel, a fourth argument of "" or "RGB" finds nothing to send.
    EXPECT_EQ(myConnections.sendRGB("0", param, {100, 50, 0}, ""), "");
    EXPECT_EQ(myConnections.sendRGB("0", param, {100, 50, 0}, "RGB"), "");
    EXPECT_THAT(newLines(), ElementsAre("SE [50],r=FF, g=7F, b=00"));
}

TEST_F(BoxConnection, ControlCharactersAndStepsWithoutALineNeverReachTheBox)
{
    const Lamp lamp("a,b\nSE door=1,c");
    myConnections.sendWatchList();
    // A line break would start a second line at the box, so an item that contains one is dropped
    // and the rest still goes out: the first falls for its address, the second for its value.
    EXPECT_EQ(write({{"adr_KNX", "a=0\rSE door,b,c"}, {"DPT_KNX", "1"}, {"v_send", "1,1\nSE door=1,1"}}), "SE c=1");
    myConnections.sendSceneString("0", "SE a=1\nSE door=1");
    myConnections.sendSceneString("0", "");
    myConnections.sendSceneString("0", write({{"adr_KNX", "a"}}));
    // The scene text with a line break, the empty one and no_action leave no line.
    EXPECT_THAT(newLines(1'000), ElementsAre("WE a,c", "SE c=1"));
}

} // namespace
} // namespace lumo
