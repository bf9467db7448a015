#include "platform/Loopback.h"

#include "platform/HttpRequest.h"
#include "platform/TcpClient.h"
#include "support/TestBox.h"

#include <QTcpServer>

#include <gtest/gtest.h>

namespace lumo {
namespace {

TEST(Loopback, OnlyAddressesOfTheLoopbackNetworkPass)
{
    for (const char* host : {"127.0.0.1", "127.255.255.254", "127.1.2.3", "127.1"})
        EXPECT_TRUE(Loopback::permits(host)) << host;
    for (const char* host :
         {"192.168.1.10", "10.0.0.1", "172.16.0.1", "128.0.0.1", "126.255.255.255", "0.0.0.0", "255.255.255.255",
          "8.8.8.8", "::1", "::", "fe80::1", "localhost", "127.0.0.1.example.com", "box.example", ""})
        EXPECT_FALSE(Loopback::permits(host)) << host;
}

// These lead to this machine, so that a guard which let them by would still send nothing away.
TEST(Loopback, ClientsFailAtOnceForAnyOtherAddress)
{
    Sandbox sandbox;
    TestBox box(sandbox, box::smallProject());
    box.http().serve("/x", {"hello"});
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::Any));

    for (const char* host : {"0.0.0.0", "[::1]"}) {
        HttpRequest request;
        std::vector<HttpError::Kind> errors;
        request.onComplete = [](const QByteArray&) { ADD_FAILURE(); };
        request.onError = [&](const HttpError& error) { errors.push_back(error.kind); };
        request.get(box.url("/x").replace(box.host, host));
        sandbox.settle();
        EXPECT_EQ(errors, std::vector{HttpError::Io}) << host;
    }
    EXPECT_TRUE(box.requests().empty());

    for (const char* host : {"0.0.0.0", "::1"}) {
        TcpClient client;
        int errors = 0;
        client.onConnected = [] { ADD_FAILURE(); };
        client.onError = [&](TcpClient::Error) { ++errors; };
        client.connect(host, server.serverPort());
        sandbox.settle();
        EXPECT_EQ(errors, 1) << host;
    }
    EXPECT_FALSE(server.hasPendingConnections());
}

} // namespace
} // namespace lumo
