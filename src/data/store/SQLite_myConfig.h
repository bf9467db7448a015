#pragma once

#include "data/store/Sql.h"
#include "shell/services/BuildSettings.h"

#include <functional>

namespace lumo {

/// The settings of one project: a row of table `myConfig`.
struct ConfigRow {
    /// The row of a new project that stands at `index` (from 0) in the list.
    static ConfigRow defaultRow(qint64 id, int index, const QString& lang);

    qint64 id = 0;
    QString name;
    QString IP_box;
    QString IP_port;
    QString user;
    QString pwd;
    QString lang;
    QString homepage_id;
    QString homepage_type;
    QString homepage_name;
    qint64 syncro = 0; ///< The time of the last synchronisation; 0 for never.
    QString SN_Box;
    QString VPN_user;
    QString VPN_pwd;

    bool operator==(const ConfigRow&) const = default;
};

/// The configuration database: an SQLite database that is only ever in the clear in memory. Its file is sealed as a
/// whole, opened anew for each operation and replaced in one step.
///
/// A file that cannot be read is set aside under another name, and a new one is begun. While the file cannot be written
/// (a full disk) the changes hold for this run, and every operation tries again to store them.
class SQLite_myConfig {
public:
    static constexpr auto fileName = "dbConfig_V3_012.db";

    explicit SQLite_myConfig(QString name = fileName, QByteArray key = BuildSettings::configKey);

    /// In ascending `id`.
    std::vector<ConfigRow> rows();
    /// Adds the row or replaces the one with its `id`. Both answer whether the change is on the disk.
    bool replace(const ConfigRow& row);
    bool remove(qint64 id);

private:
    using RowVisitor = std::function<void(const SqlStatement&)>;

    bool exect_Query(const QString& statement, const SqlValues& values, const RowVisitor& visit = {});
    static std::unique_ptr<SqlDatabase> openDatabase(const QByteArray& image);
    /// The content of the file; nothing when there is none that can be read.
    std::optional<QByteArray> readFile() const;
    /// Never over a file that cannot be read.
    bool writeFile(const QByteArray& image) const;

    QString name_;
    QByteArray key_;
    std::optional<QByteArray> unsaved_;
};

} // namespace lumo
