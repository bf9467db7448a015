#include "box/house/BlindMotor.h"
#include "box/net/Markup.h"
#include "box/services/ExportService.h"
#include "support/TestBox.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace lumo::box {
namespace {

TEST(BoxKnx, AgreesWithLiteralBytesBothWays)
{
    const struct {
        const char* type;
        double value;
        const char* hex;
    } cases[] = {
        {"1.001", 1, "1"},
        {"5.001", 100, "FF"},
        {"5.001", 20, "33"},
        {"5.003", 120, "55"},
        {"5.010", 200, "C8"},
        {"6.010", -5, "FB"},
        {"7.003", 1.5, "0096"},
        {"8.010", -1, "FF9C"},
        {"9.001", 21, "0C1A"},
        {"9.001", -20.48, "8000"},
        {"9.004", 670760.96, "7FFF"},
        {"13.001", -100, "FFFFFF9C"},
        {"14.007", -2.5, "C0200000"},
        {"20.102", 3, "03"},
        {"232.600", 0xFF7F00, "FF7F00"},
    };
    for (const auto& [type, value, hex] : cases) {
        EXPECT_EQ(encode(value, type).toStdString(), hex) << type;
        EXPECT_NEAR(decode(hex, type), value, 1e-6) << type;
    }
    EXPECT_EQ(encode(130, "5.001"), "FF");
    EXPECT_TRUE(std::isnan(decode("null", "9.001")));
}

TEST(BoxMarkup, ReadsWhatPanelsSendAndUndoesTheirEscapes)
{
    const std::optional<Markup> read = Markup::read("<?xml version=\"1.0\"?>\n<v:xml xmlns:v=\"urn:v\" a=\"1 &amp; "
                                                    "2\">\n  <Name>%E9t%u00E9%2 &lt;&#233;&gt;</Name>\n"
                                                    "  <elem><delay><![CDATA[5]]></delay></elem>\n</v:xml>");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "xml");
    EXPECT_EQ(read->attribute(u"a"), "1 & 2");
    EXPECT_TRUE(read->text.isEmpty());
    EXPECT_EQ(unescaped(read->child(u"Name")->text), "été%2 <é>");
    EXPECT_EQ(read->child(u"elem")->child(u"delay")->text, "5");
    EXPECT_EQ(Markup::read(read->write())->child(u"Name")->text, read->child(u"Name")->text);

    for (const char* broken : {"", "plain", "<a><b></a>", "<a/><b/>"})
        EXPECT_FALSE(Markup::read(broken)) << broken;
}

struct StandInBox : testing::Test {
    /// What the box sends for these bytes.
    std::string exchange(QTcpSocket& socket, const QString& bytes)
    {
        socket.write(bytes.toUtf8());
        socket.flush();
        sandbox.settle();
        return socket.readAll().toStdString();
    }

    void open(QTcpSocket& socket, quint16 port)
    {
        socket.connectToHost(Box::host, port);
        ASSERT_TRUE(socket.waitForConnected());
    }

    Sandbox sandbox;
    TestBox box{sandbox};
};

TEST_F(StandInBox, ReportsWatchedAddressesAndSpacesABracketedWrite)
{
    const Function& spots = box.project().function("Living room", "Ceiling spots");
    const QString power = spots["switch"].address;
    const QString status = spots["brightness status"].address;
    QTcpSocket panel;
    open(panel, box.linePort());

    EXPECT_EQ(exchange(panel, "CH visu_basic,NUVP/0.1\nWE "), "aH NUVP/0.1\n");
    EXPECT_EQ(exchange(panel, status + '\n'), "dE " + status.toStdString() + "=99\naE\n");
    EXPECT_EQ(exchange(panel, QString("SE [50],%1=0, %1=1\n").arg(power)), "eE " + status.toStdString() + "=00\naE\n");
    sandbox.advance(49);
    EXPECT_EQ(panel.readAll(), "");
    sandbox.advance(1);
    EXPECT_EQ(panel.readAll(), "eE " + status + "=99\n");
    EXPECT_EQ(exchange(panel, QString("UE %1\nSE %2=0\nTE\n").arg(status, power)), "aE\naE\naE\n");
    EXPECT_EQ(box.writes().size(), 2);
}

TEST_F(StandInBox, SplitsItsBytesAndComesBackOnTheSamePortAfterRefusing)
{
    QTcpSocket panel;
    box.line().setFault(LineFault::Refuse);
    panel.connectToHost(Box::host, box.linePort());
    EXPECT_FALSE(panel.waitForConnected());

    box.line().setFault(LineFault::None);
    box.line().splitEvery(5);
    open(panel, box.linePort());
    QByteArrayList reads;
    QObject::connect(&panel, &QTcpSocket::readyRead, [&] { reads << panel.readAll(); });
    exchange(panel, "CH visu_basic,NUVP/0.1\n");
    EXPECT_EQ(reads.join('|'), "aH NU|VP/0.|1\n");

    box.line().setFault(LineFault::Close);
    exchange(panel, "TE\n");
    EXPECT_EQ(panel.state(), QAbstractSocket::UnconnectedState);
    EXPECT_EQ(box.line().openConnections(), 0);
}

TEST_F(StandInBox, BlindsTravelOnTheClockUnlessTheWindBlocksThem)
{
    const Function& door = box.project().function("Living room", "Terrace door");
    const Function& awning = box.project().function("Terrace", "Awning");
    const Function& east = box.project().function("Office", "East window");
    const Function& corner = box.project().function("Office", "Corner window");
    box.set(door["move"], 1);
    box.set(awning["move"], 1);
    box.setHex(east["command"].address, "030A3300");
    box.setHex(corner["command"].address, "050409FF0000");

    sandbox.advance(BlindMotor::travelMs / 5);
    EXPECT_EQ(box.hex(door["position status"].address), "33");
    EXPECT_EQ(box.hex(east["status"].address), "66660000");
    sandbox.advance(BlindMotor::travelMs);
    EXPECT_EQ(box.hex(door["position status"].address), "FF");
    EXPECT_EQ(box.hex(east["status"].address), "33660008");
    EXPECT_EQ(box.hex(corner["status"].address), "FFCC0008");
    EXPECT_EQ(box.value(awning["position status"]), 0);
}

TEST_F(StandInBox, HoldsALateAnswerAndKeepsTheConnection)
{
    QTcpSocket client;
    open(client, box.httpPort());
    const QString request = "GET /common-wirk/exportDB_Lumo5.php?user=demo&pwd=a%26b HTTP/1.1\r\n\r\n";
    box.http().setFault(ExportService::path, {HttpFault::Late, 300});
    EXPECT_EQ(exchange(client, request), "");
    EXPECT_EQ(box.heldRequests(), 1);
    sandbox.advance(300);
    EXPECT_TRUE(client.readAll().contains("<access>PWD_ERROR</access>"));
    EXPECT_EQ(box.requests().at(0).fields["pwd"], "a&b");

    box.http().setFault(ExportService::path, {HttpFault::Silence});
    EXPECT_EQ(exchange(client, request), "");
    EXPECT_EQ(box.heldRequests(), 1);
    client.abort();
    sandbox.settle();
    EXPECT_EQ(box.heldRequests(), 0);
}

TEST_F(StandInBox, AdmitsAnHttpClientOnlyWithTheRightLogin)
{
    const auto statusFor = [&](const QString& password) {
        QNetworkAccessManager network;
        QUrl url(box.url("/device/lamp?on=1"));
        url.setUserInfo("guard:" + password);
        const QNetworkReply* reply = network.get(QNetworkRequest(url));
        while (!reply->isFinished())
            sandbox.settle();
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    };
    for (const auto scheme : {Login::Basic, Login::Digest}) {
        box.http().protect("/device/*", {scheme, "guard", "right"});
        EXPECT_EQ(statusFor("right"), 200);
        EXPECT_EQ(statusFor("wrong"), 401);
    }
}

TEST(BoxProjects, TheLargeOneHasTheSizeThatTheBenchCountsOn)
{
    const Project project = largeProject();
    EXPECT_EQ(project.functions().size(), 5000u);
    EXPECT_NEAR(Export::of(project).inserts.size(), 150'000, 7'500);
}

} // namespace
} // namespace lumo::box
