/*
 * Brings a project from a box into local storage: its configuration row is written, the download
 * runs inside a nested event loop, and the row is written again with the time of completion. A
 * failed write or download throws a DriverError, so the row gets its synchronisation time only
 * after success.
 */
#include "support/Provision.h"

#include "box/Box.h"
#include "data/store/SQLite_lumovex.h"
#include "data/store/SQLite_myConfig.h"
#include "data/store/mySyncroDB_AIR.h"
#include "platform/Clock.h"
#include "platform/Storage.h"
#include "shell/services/Globals.h"
#include "support/Sandbox.h"

#include <QEventLoop>

namespace lumo {
namespace {

void store(const ConfigRow& row)
{
    if (!SQLite_myConfig().replace(row))
        throw DriverError("Cannot write to " + Storage::directory());
}

void synchronise(const ConfigRow& row)
{
    Globals.box_IP = row.IP_box;
    Globals.box_Port = row.IP_port;
    Globals.myDB = std::make_shared<SQLite_lumovex>(SQLite_lumovex::fileName(row.id));

    QEventLoop loop;
    std::optional<QString> failure;
    mySyncroDB_AIR download;
    download.user = row.user;
    download.pwd = row.pwd;
    download.affStatus = [&](SyncStatus status, const QString& detail) {
        // Progress reports pass without effect; only a final status ends the loop.
        if (!isFinal(status))
            return;
        // Kept for after the loop, because an exception must not pass through Qt's event handling.
        if (status != SyncStatus::Done)
            failure = statusText(status, detail);
        loop.quit();
    };
    download.startSyncro();
    loop.exec();
    if (failure)
        throw DriverError(*failure);
}

} // namespace

void provision(const QString& host, const QString& port, const QString& user, const QString& password,
               const QString& lang)
{
    ConfigRow row = ConfigRow::defaultRow(0, 0, lang);
    row.IP_box = host;
    row.IP_port = port;
    row.user = user;
    row.pwd = password;
    store(row);
    synchronise(row);
    row.syncro = Clock::now();
    store(row);
}

void provision(const box::Box& box, const QString& lang)
{
    provision(box.host, QString::number(box.httpPort()), box.project().user, box.project().password, lang);
}

} // namespace lumo
