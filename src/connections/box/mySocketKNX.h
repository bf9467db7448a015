#pragma once

#include "connections/box/LineReader.h"
#include "platform/Clock.h"
#include "platform/TcpClient.h"

namespace lumo {

/// The TCP channel to the box. It keeps one line in flight, says "TE" when it has been idle, reconnects when the box
/// does not answer, and tries again after every failure. Of the lines it knows only the hello.
class mySocketKNX {
public:
    enum class Status { connecting, connected, disconnected, errorIO, errorSecurity, watchDog };

    /// A period that is no positive number of milliseconds takes its default.
    mySocketKNX(const QString& host, int tcpPort, QString hello, double dtWatchdog, double dtAutoTest);

    /// Whether a text can go out within one line: a control character could smuggle in a second command.
    static bool fitsInLine(QStringView text);

    /// Allows sending, and opens the channel unless it is open.
    void connect();
    /// Forbids sending and closes the channel. The queue stays for the next connection.
    void disconnect();
    /// Queues a line, given without its line feed. It is dropped while sending is forbidden or if it does not fit.
    void send(const QString& line);
    /// Nothing is heard of the socket from here on.
    void deleteListener();

    CallbackSlot<const QString&> reception;
    CallbackSlot<Status> affStatus;

private:
    void test_Buffer();
    void mySendFormat(const QString& line);
    void reconnect();

    void connectHandler();
    void dataHandler(const QByteArray& bytes);
    void closeHandler();
    void errorHandler(TcpClient::Error error);
    void f_timerWatchdog();
    void myTrace(const char* message, const QString& detail = {}) const;

    QString hostName;
    int port;
    QString annonce;

    bool actif = false;
    bool connecting = false; ///< Stays set after a failed attempt, so that only the timer starts the next.
    bool sending = false;    ///< A line has been written and nothing has come since.
    QStringList myBufferSend;
    LineReader reader_;

    Timer TimerReconnect;
    Timer TimerWatchdog;
    Timer TimerAutoTest;
    TcpClient socket_;
};

} // namespace lumo
