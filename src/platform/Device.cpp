#include "platform/Device.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QLocale>

namespace lumo {
namespace {

bool keptAwake = false;

/// The screen saver stays inhibited for as long as the bus connection that asked for it lives.
const QString inhibitor = "lumo5-keep-awake";

} // namespace

QString Device::language()
{
    return QLocale().name().section(u'_', 0, 0);
}

void Device::setKeepAwake(bool awake)
{
    if (std::exchange(keptAwake, awake) == awake || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    if (!awake)
        return QDBusConnection::disconnectFromBus(inhibitor);

    auto inhibit = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                                  "org.freedesktop.ScreenSaver", "Inhibit");
    inhibit << QString("Lumo5") << QString("Synchronising");
    QDBusConnection::connectToBus(QDBusConnection::SessionBus, inhibitor).send(inhibit);
}

bool Device::keepsAwake()
{
    return keptAwake;
}

} // namespace lumo
