#include "connections/box/mySocketKNX.h"

#include "connections/BoxHost.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

#include <algorithm>

namespace lumo {
namespace {

constexpr auto stringAutoTest = "TE";
constexpr int defaultWatchdog = 10'000;
constexpr int defaultAutoTest = 5'000;

int periodOr(double period, int fallback)
{
    return period >= 1 ? truncateToInt(period) : fallback;
}

} // namespace

mySocketKNX::mySocketKNX(const QString& host, int tcpPort, QString hello, double dtWatchdog, double dtAutoTest)
    : hostName(hostOrBox(host)), port(tcpPort), annonce(std::move(hello)),
      TimerReconnect(
          periodOr(dtWatchdog, defaultWatchdog), [this] { reconnect(); }, Timer::Once),
      TimerWatchdog(
          TimerReconnect.period(), [this] { f_timerWatchdog(); }, Timer::Once),
      TimerAutoTest(periodOr(dtAutoTest, defaultAutoTest), [this] { send(stringAutoTest); })
{
    socket_.onConnected = [this] { connectHandler(); };
    socket_.onData = [this](const QByteArray& bytes) { dataHandler(bytes); };
    socket_.onClosed = [this] { closeHandler(); };
    socket_.onError = [this](TcpClient::Error error) { errorHandler(error); };
}

bool mySocketKNX::fitsInLine(QStringView text)
{
    return !text.isEmpty() && std::ranges::none_of(text, [](QChar c) { return c.category() == QChar::Other_Control; });
}

void mySocketKNX::connect()
{
    actif = true;
    sending = false;
    myTrace("KNX connected ? ", socket_.connected() ? "true" : "false");
    if (socket_.connected())
        return;
    myTrace("KNX socket : connect ", hostName + u':' + QString::number(port));
    connecting = true;
    affStatus(Status::connecting);
    socket_.connect(hostName, port);
}

void mySocketKNX::disconnect()
{
    myTrace("KNX socket : disconnect");
    actif = false;
    sending = false;
    TimerWatchdog.stop();
    TimerAutoTest.stop();
    TimerReconnect.stop();
    if (socket_.connected()) {
        myTrace("KNX close");
        affStatus(Status::disconnected);
    }
    // An attempt under way ends too. If it succeeded during sleep, the channel would stay without hello and watches.
    socket_.close();
}

void mySocketKNX::reconnect()
{
    myTrace("KNX socket : reconnect");
    disconnect();
    connect();
}

void mySocketKNX::deleteListener()
{
    socket_.onConnected = {};
    socket_.onData = {};
    socket_.onClosed = {};
    socket_.onError = {};
}

void mySocketKNX::send(const QString& line)
{
    myTrace("KNX socket : send ", line);
    if (!actif || !Globals.online || !fitsInLine(line))
        return;
    if (!socket_.connected() && !connecting)
        connect();
    if (line != annonce)
        myBufferSend << line;
    if (!socket_.connected())
        return;
    if (line == annonce)
        mySendFormat(line);
    else
        test_Buffer();
}

void mySocketKNX::test_Buffer()
{
    if (sending || !actif)
        return;
    if (myBufferSend.isEmpty())
        TimerAutoTest.restart();
    else
        mySendFormat(myBufferSend.takeFirst());
}

void mySocketKNX::mySendFormat(const QString& line)
{
    myTrace("KNX -> ", line);
    socket_.write(line.toUtf8() + '\n');
    sending = true;
    TimerAutoTest.stop();
    TimerWatchdog.restart();
}

void mySocketKNX::connectHandler()
{
    myTrace("KNX socket : connectHandler");
    reader_ = {};
    affStatus(Status::connected);
    connecting = false;
    TimerReconnect.stop();
    TimerAutoTest.restart();
    send(annonce);
}

void mySocketKNX::dataHandler(const QByteArray& bytes)
{
    TimerWatchdog.stop();
    sending = false;
    for (const QString& line : reader_.read(bytes)) {
        if (!actif)
            return;
        myTrace("KNX <- ", line);
        reception(line);
    }
    test_Buffer();
}

void mySocketKNX::closeHandler()
{
    myTrace("KNX socket : closeHandler");
    affStatus(Status::disconnected);
    if (actif)
        TimerReconnect.restart();
}

void mySocketKNX::errorHandler(TcpClient::Error error)
{
    const bool refused = error == TcpClient::Error::Security;
    myTrace("KNX socket : ", refused ? "securityErrorHandler" : "ioErrorHandler");
    affStatus(refused ? Status::errorSecurity : Status::errorIO);
    TimerWatchdog.stop();
    if (actif)
        TimerReconnect.restart();
}

void mySocketKNX::f_timerWatchdog()
{
    myTrace("KNX socket : f_timerWatchdog");
    affStatus(Status::watchDog);
    reconnect();
}

void mySocketKNX::myTrace(const char* message, const QString& detail) const
{
    if (Globals.viewSocketKNXTrace)
        Trace::line(hostName + " : " + message + detail);
}

} // namespace lumo
