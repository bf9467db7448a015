/*
 * Passes a host, port, user and password to provision(), once the loopback rule, the trace flag
 * and the language are set. Exits with 0 on success, 1 when something throws and 2 unless there
 * are exactly four arguments.
 */
#include "platform/Loopback.h"
#include "shell/services/Globals.h"
#include "support/Provision.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
try {
    using namespace lumo;
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5) {
        std::fputs("usage: lumo5-provision HOST PORT USER PASSWORD\n", stderr);
        return 2;
    }

    Loopback::setEnforced(true);
    Globals.viewTraceSyncroDB = false;
    Globals.setLang("en");
    provision(arguments[1], arguments[2], arguments[3], arguments[4]);
    return 0;
} catch (const std::exception& error) {
    std::puts(error.what());
    return 1;
}
