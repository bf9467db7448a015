/*
 * Holds one switch for the whole process; while on, only literal addresses pass, so even
 * "localhost" is refused.
 */
#include "platform/Loopback.h"

#include <QHostAddress>

namespace lumo {
namespace {

bool loopbackOnly = false;

} // namespace

void Loopback::setEnforced(bool enforced)
{
    loopbackOnly = enforced;
}

bool Loopback::permits(const QString& host)
{
    return !loopbackOnly || QHostAddress(host).isInSubnet(QHostAddress("127.0.0.0"), 8);
}

} // namespace lumo
