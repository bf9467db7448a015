#include "connections/WithBox.h"
#include "connections/box/mySocketKNX.h"
#include "platform/Trace.h"

namespace lumo {
namespace {

using enum mySocketKNX::Status;
using box::LineFault;
using testing::ElementsAre;
using testing::IsEmpty;

class Socket : public WithBox {
protected:
    Socket() { open(NaN, NaN); }

    void open(double dtWatchdog, double dtAutoTest)
    {
        socket.emplace("", box.linePort(), hello, dtWatchdog, dtAutoTest);
        socket->reception = [this](const QString& line) { received << line; };
        socket->affStatus = [this](mySocketKNX::Status status) { states.push_back(status); };
        socket->connect();
        EXPECT_THAT(newLines(), ElementsAre(hello));
        EXPECT_THAT(newStates(), ElementsAre(connecting, connected));
        received.clear();
    }

    std::vector<mySocketKNX::Status> newStates(qint64 ms = 0)
    {
        sandbox.advance(ms);
        return std::exchange(states, {});
    }

    void boxSends(const QByteArray& bytes)
    {
        box.line().sendBytes(bytes);
        sandbox.settle();
    }

    std::optional<mySocketKNX> socket;
    std::vector<mySocketKNX::Status> states;
    QStringList received;
};

TEST_F(Socket, SaysTEAfterEachIdlePeriodAndReconnectsWhenNothingComesBack)
{
    const std::tuple<double, double, int, int> periods[] = {
        {NaN, NaN, 10'000, 5'000}, {0, -1, 10'000, 5'000}, {700, 300, 700, 300}};
    for (const auto& [dtWatchdog, dtAutoTest, watchdog, idle] : periods) {
        box.line().setFault(LineFault::None);
        open(dtWatchdog, dtAutoTest);
        EXPECT_THAT(newLines(idle - 1), IsEmpty());
        EXPECT_THAT(newLines(1), ElementsAre("TE"));

        box.line().setFault(LineFault::Silence);
        EXPECT_THAT(newLines(idle), ElementsAre("TE"));
        for (int round = 0; round < 3; ++round) {
            EXPECT_THAT(newStates(watchdog - 1), IsEmpty());
            EXPECT_THAT(newStates(1), ElementsAre(watchDog, disconnected, connecting, connected));
            EXPECT_THAT(newLines(), ElementsAre(hello));
        }
        EXPECT_EQ(box.line().openConnections(), 1);
    }
}

TEST_F(Socket, KeepsOneLineInFlightAndAnyDataFreesIt)
{
    box.line().setFault(LineFault::Silence);
    for (const char* line : {"one", "two", "three"})
        socket->send(line);
    EXPECT_THAT(newLines(9'000), ElementsAre("one"));
    boxSends("half a li");
    EXPECT_THAT(newLines(9'000), ElementsAre("two"));

    box.line().setFault(LineFault::None);
    EXPECT_THAT(newLines(1'000), ElementsAre(hello, "three"));
    EXPECT_EQ(received.first(), "aH NUVP/0.1") << "the half line went with its connection";
}

TEST_F(Socket, LinesArriveWholeWhereverTheyAreSplit)
{
    const QByteArray bytes = "dE 1/1/1=0C1A\n\n\neE 2=\xE9\r\n";
    for (int size = 1; size <= bytes.size(); ++size) {
        for (int at = 0; at < bytes.size(); at += size)
            boxSends(bytes.mid(at, size));
        EXPECT_THAT(std::exchange(received, {}), ElementsAre("dE 1/1/1=0C1A", "eE 2=é\r")) << size;
    }

    for (int i = 0; i < 5; ++i)
        boxSends(QByteArray(LineReader::longestLine / 2, 'x'));
    boxSends("dE its end\nnext\n");
    EXPECT_THAT(received, ElementsAre("next"));
}

TEST_F(Socket, AfterAFailedAttemptOnlyTheTimerTriesAgainAndTheQueueWaits)
{
    socket->disconnect();
    box.line().setFault(LineFault::Refuse);
    socket->connect();
    EXPECT_THAT(newStates(), ElementsAre(disconnected, connecting, errorIO));
    socket->send("one");
    EXPECT_THAT(newStates(9'999), IsEmpty());
    EXPECT_THAT(newStates(1), ElementsAre(connecting, errorIO));

    socket->send("two");
    box.line().setFault(LineFault::None);
    EXPECT_THAT(newLines(9'999), IsEmpty());
    EXPECT_THAT(newLines(1), ElementsAre(hello, "one", "two"));
}

TEST_F(Socket, AfterACloseByTheBoxTheNextLineOrTheTimerReconnects)
{
    box.line().closeConnections();
    EXPECT_THAT(newStates(4'999), ElementsAre(disconnected));
    EXPECT_THAT(newLines(1), ElementsAre(hello, "TE"));
    EXPECT_THAT(newStates(60'000), ElementsAre(connecting, connected));

    newLines();
    open(1'000, 60'000);
    box.line().closeConnections();
    EXPECT_THAT(newLines(999), IsEmpty());
    EXPECT_THAT(newLines(1), ElementsAre(hello));
}

TEST_F(Socket, SleepLosesNewLinesButKeepsTheQueue)
{
    box.line().setFault(LineFault::Silence);
    socket->send("in flight");
    socket->send("queued");
    EXPECT_THAT(newLines(), ElementsAre("in flight"));
    socket->disconnect();
    socket->send("lost");
    EXPECT_THAT(newStates(3'600'000), ElementsAre(disconnected));
    EXPECT_EQ(box.line().openConnections(), 0);

    box.line().setFault(LineFault::None);
    socket->connect();
    EXPECT_THAT(newLines(), ElementsAre(hello, "queued"));
    socket->connect();
    EXPECT_THAT(newLines(), IsEmpty());
}

TEST_F(Socket, WakingGreetsTheBoxAlsoWhenSleepCameDuringAnAttempt)
{
    socket->disconnect();
    socket->connect();
    socket->disconnect();
    EXPECT_THAT(newLines(1'000), IsEmpty());
    socket->connect();
    EXPECT_THAT(newLines(), ElementsAre(hello));
}

TEST_F(Socket, TracesOnlyWhenSwitchedOn)
{
    QStringList trace;
    const Subscription capture = Trace::capture([&](const QString& line) { trace << line; });
    newLines(5'000);
    EXPECT_THAT(trace, IsEmpty());
    Globals.viewSocketKNXTrace = true;
    newLines(5'000);
    EXPECT_THAT(trace,
                ElementsAre("127.0.0.1 : KNX socket : send TE", "127.0.0.1 : KNX -> TE", "127.0.0.1 : KNX <- aE"));
}

} // namespace
} // namespace lumo
