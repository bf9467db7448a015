#pragma once

#include "data/store/ProjectReplay.h"
#include "data/store/Sql.h"

namespace lumo {

/// The handle of a project database, a file in the storage directory. Only a replay ever writes to it.
class SQLite_lumovex {
public:
    static QString fileName(qint64 projectId);

    explicit SQLite_lumovex(QString name) : name_(std::move(name)) {}

    void changeDB(const QString& name) { name_ = name; }
    static void deleteDB(const QString& name);

    /// Whether the file exists and its table `navigation` can be read.
    bool DB_Exist() const;
    /// Whether a project can be shown from it: it also has every table and column of the read model, and its trees do
    /// not loop. This reads the trees' links only, a small share of a load.
    bool isUsable() const;

    // Reading. These throw `SqlError`.
    void open_DB_Read_Sync();
    /// The result is valid until the next statement or the close.
    SqlStatement& exec_Query(const QString& statement, const SqlValues& values = {});
    bool doesTableExist(const QString& table);
    void closeDatabase();

    /// Returns at once; the replay goes on, on a connection of its own, for as long as the result is kept.
    [[nodiscard]] std::unique_ptr<ProjectReplay> syncro(ProjectExport answer, SyncStatusSlot receiver) const;

private:
    QString name_;
    std::optional<SqlDatabase> connection_;
    std::optional<SqlStatement> sqlQuery;
};

} // namespace lumo
