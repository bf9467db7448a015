/*
 * Looks after one project database file: checks it, opens it for reading, runs queries on it and
 * starts its replay. One connection and one statement are held at a time, and each new query
 * replaces the statement before.
 */
#include "data/store/SQLite_lumovex.h"

#include "data/store/DatabaseTrace.h"
#include "data/store/ProjectReader.h"
#include "platform/Storage.h"

#include <QFile>

namespace lumo {

QString SQLite_lumovex::fileName(qint64 projectId)
{
    return QString("dbTavi_V3_P%1.db").arg(projectId);
}

void SQLite_lumovex::deleteDB(const QString& name)
{
    QFile::remove(Storage::path(name));
    // SQLite could roll a leftover journal back into a new file of the same name.
    QFile::remove(Storage::path(name + "-journal"));
}

bool SQLite_lumovex::DB_Exist() const
{
    try {
        // The step makes SQLite really read the table; an empty one still counts as existing.
        SqlDatabase(Storage::path(name_), SqlDatabase::Read).query("SELECT * FROM navigation").next();
        return true;
    } catch (const SqlError&) {
        return false;
    }
}

bool SQLite_lumovex::isUsable() const
{
    if (!DB_Exist())
        return false;
    try {
        // A second object on the same file leaves this one's connection and running statement
        // alone.
        SQLite_lumovex probe(name_);
        ProjectReader(probe).check();
        return true;
    } catch (const SqlError& error) {
        traceDatabase(name_ + " is not usable: " + error.traceText());
        return false;
    }
}

void SQLite_lumovex::open_DB_Read_Sync()
{
    closeDatabase();
    connection_.emplace(Storage::path(name_), SqlDatabase::Read);
}

SqlStatement& SQLite_lumovex::exec_Query(const QString& statement, const SqlValues& values)
{
    if (!connection_)
        throw SqlError("the database is not open");
    sqlQuery.reset();
    // The reference holds until the next query or close.
    return sqlQuery.emplace(connection_->query(statement, values));
}

bool SQLite_lumovex::doesTableExist(const QString& table)
{
    return exec_Query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {table}).next();
}

void SQLite_lumovex::closeDatabase()
{
    // The statement goes first, as it belongs to the connection.
    sqlQuery.reset();
    connection_.reset();
}

std::unique_ptr<ProjectReplay> SQLite_lumovex::syncro(ProjectExport answer, SyncStatusSlot receiver) const
{
    return std::make_unique<ProjectReplay>(Storage::path(name_), std::move(answer), std::move(receiver));
}

} // namespace lumo
