#include "platform/TcpClient.h"

#include "support/Sandbox.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::ElementsAre;

struct TcpClientTest : testing::Test, Sandbox {
    TcpClientTest()
    {
        server.listen(QHostAddress::LocalHost);
        client->onConnected = [this] { events.push_back("connected"); };
        client->onData = [this](const QByteArray& bytes) { events.push_back(bytes.toStdString()); };
        client->onClosed = [this] { events.push_back("closed"); };
        client->onError = [this](TcpClient::Error) { events.push_back("error"); };
    }

    QTcpSocket& connect()
    {
        client->connect("127.0.0.1", server.serverPort());
        settle();
        return *server.nextPendingConnection();
    }

    QTcpServer server;
    std::unique_ptr<TcpClient> client = std::make_unique<TcpClient>();
    std::vector<std::string> events;
};

TEST_F(TcpClientTest, HearsThePeersLastWordsBeforeItsClose)
{
    QTcpSocket& peer = connect();
    peer.write("bye");
    peer.close();
    settle();

    EXPECT_THAT(events, ElementsAre("connected", "bye", "closed"));
    EXPECT_FALSE(client->connected());
}

TEST_F(TcpClientTest, ItsOwnCloseIsSilentAndLosesNothingWritten)
{
    QTcpSocket& peer = connect();
    client->write("last");
    client->close();
    settle();

    EXPECT_EQ(peer.readAll(), "last");
    EXPECT_EQ(peer.state(), QAbstractSocket::UnconnectedState);
    EXPECT_THAT(events, ElementsAre("connected"));
}

TEST_F(TcpClientTest, AFailedAttemptIsOneLaterEvent)
{
    const int port = server.serverPort();
    const auto attempt = [this](const char* host, int port) {
        events.clear();
        client->connect(host, port);
        EXPECT_TRUE(events.empty());
        settle();
        EXPECT_THAT(events, ElementsAre("error")) << host << ':' << port;
    };
    attempt("localhost", port);
    attempt("127.0.0.1", port + 0x10000);
    server.close();
    attempt("127.0.0.1", port);
}

TEST_F(TcpClientTest, ASlotMayDestroyTheClient)
{
    QTcpSocket& peer = connect();
    client->onData = [this](const QByteArray&) { client.reset(); };
    peer.write("x");
    peer.close();
    settle();

    EXPECT_FALSE(client);
    EXPECT_THAT(events, ElementsAre("connected"));
}

} // namespace
} // namespace lumo
