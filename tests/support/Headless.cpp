/*
 * Fixes the process environment before Qt starts, and lets a scope swap the time zone and put it
 * back.
 */
#include "support/Headless.h"

#include "platform/Loopback.h"

#include <ctime>

namespace lumo {
namespace {

void setTimeZone(const QByteArray& zone)
{
    // The C library rereads TZ on tzset.
    qputenv("TZ", zone);
    tzset();
}

} // namespace

Headless::Headless(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_NO_GLIB", "1");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    setTimeZone("Europe/Zurich");
    Loopback::setEnforced(true);
    // Made last, since Qt reads the platform variables while the application is constructed.
    application_ = std::make_unique<QApplication>(argc, argv);
}

ScopedTimeZone::ScopedTimeZone(const char* zone) : previous_(qgetenv("TZ"))
{
    setTimeZone(zone);
}

ScopedTimeZone::~ScopedTimeZone()
{
    setTimeZone(previous_);
}

} // namespace lumo
