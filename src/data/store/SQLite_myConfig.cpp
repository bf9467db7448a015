/*
 * Keeps a table of project settings in an in-memory SQLite database and stores its image encrypted
 * in one file. Each operation opens a database from the newest image, runs one statement and
 * serialises the result. A changed image stays pending in `unsaved_` until a write succeeds, so a
 * later read stores it too.
 */
#include "data/store/SQLite_myConfig.h"

#include "data/store/DatabaseTrace.h"
#include "data/store/Sealing.h"
#include "platform/Storage.h"

#include <QDir>

namespace lumo {
namespace {

constexpr auto tableCreation =
    "PRAGMA page_size = 1024; PRAGMA auto_vacuum = NONE; PRAGMA secure_delete = ON; "
    "CREATE TABLE IF NOT EXISTS myConfig (id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(50), "
    "IP_box VARCHAR(50) NOT NULL, IP_port INTEGER, user VARCHAR(50), pwd VARCHAR(50), lang VARCHAR(10), "
    "homepage_id INTEGER, homepage_type VARCHAR(50), homepage_name VARCHAR(50), syncro INTEGER, "
    "SN_Box VARCHAR(50), VPN_user VARCHAR(50), VPN_pwd VARCHAR(50))";

// The homepage columns stand in another order here than in the table; the values in `replace`
// follow this list.
constexpr auto rowReplacement =
    "REPLACE INTO myConfig (id, name, IP_box, IP_port, user, pwd, lang, syncro, homepage_id, homepage_name, "
    "homepage_type, SN_Box, VPN_user, VPN_pwd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

bool setAside(const QString& path)
{
    // Names already taken are passed over: after ".unreadable" comes ".unreadable-2", then "-3".
    QString aside = path + ".unreadable";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = path + ".unreadable-" + QString::number(number);
    traceDatabase("The configuration cannot be read and is set aside as " + aside);
    return QFile::rename(path, aside);
}

/// A power cut can leave the new file behind under its temporary name, with passwords that are long since replaced.
void removeUnfinishedCopies(const QString& name)
{
    // Six wildcards match exactly six characters after the dot, so a file set aside as
    // ".unreadable" is kept.
    QDir storage(Storage::directory());
    for (const QString& copy : storage.entryList({name + ".??????"}, QDir::Files))
        storage.remove(copy);
}

} // namespace

ConfigRow ConfigRow::defaultRow(qint64 id, int index, const QString& lang)
{
    return {
        .id = id,
        .name = QString::number(index + 1) + ". - ",
        .IP_box = "192.168.1.20",
        .IP_port = "80",
        .lang = lang,
        .homepage_id = "0",
        .homepage_type = "Building",
        .homepage_name = "HOME",
    };
}

SQLite_myConfig::SQLite_myConfig(QString name, QByteArray key) : name_(std::move(name)), key_(std::move(key)) {}

std::vector<ConfigRow> SQLite_myConfig::rows()
{
    std::vector<ConfigRow> result;
    // `SELECT *` gives the columns in table order, which is also the member order of `ConfigRow`.
    exect_Query("SELECT * FROM myConfig ORDER BY id", {}, [&](const SqlStatement& row) {
        result.push_back({row.integer(0).value_or(0), row.text(1), row.text(2), row.text(3), row.text(4), row.text(5),
                          row.text(6), row.text(7), row.text(8), row.text(9), row.integer(10).value_or(0), row.text(11),
                          row.text(12), row.text(13)});
    });
    return result;
}

bool SQLite_myConfig::replace(const ConfigRow& row)
{
    return exect_Query(rowReplacement,
                       {row.id, row.name, row.IP_box, row.IP_port, row.user, row.pwd, row.lang, row.syncro,
                        row.homepage_id, row.homepage_name, row.homepage_type, row.SN_Box, row.VPN_user, row.VPN_pwd});
}

bool SQLite_myConfig::remove(qint64 id)
{
    return exect_Query("DELETE FROM myConfig WHERE id = ?", {id});
}

bool SQLite_myConfig::exect_Query(const QString& statement, const SqlValues& values, const RowVisitor& visit)
{
    try {
        // The file is older than a pending image, so it is read only when nothing is pending. A
        // missing or unreadable file starts an empty database.
        const QByteArray before = unsaved_ ? *unsaved_ : readFile().value_or(QByteArray());
        const std::unique_ptr<SqlDatabase> database = openDatabase(before);
        // A change yields no row, so the empty `visit` of `replace` and `remove` is not called.
        for (SqlStatement sqlQuery = database->query(statement, values); sqlQuery.next();)
            visit(sqlQuery);
        // Even a read without a file makes a difference, through the new table, and so creates the
        // file.
        if (const QByteArray after = database->serialise(); after != before)
            unsaved_ = after;
    } catch (const SqlError& error) {
        traceDatabase("Configuration: " + error.traceText());
        return false;
    }

    if (unsaved_ && !writeFile(*unsaved_)) {
        traceDatabase("The configuration cannot be written");
        return false;
    }
    unsaved_.reset();
    return true;
}

std::unique_ptr<SqlDatabase> SQLite_myConfig::openDatabase(const QByteArray& image)
{
    auto database = std::make_unique<SqlDatabase>(image);
    database->execute(tableCreation);
    return database;
}

std::optional<QByteArray> SQLite_myConfig::readFile() const
{
    QFile file(Storage::path(name_));
    return file.open(QIODevice::ReadOnly) ? unseal(file.readAll(), key_) : std::nullopt;
}

bool SQLite_myConfig::writeFile(const QByteArray& image) const
{
    const QString path = Storage::path(name_);
    removeUnfinishedCopies(name_);
    // The file is moved away only if it exists and cannot be read; if the move fails, nothing is
    // written.
    const bool mayReplace = !QFile::exists(path) || readFile() || setAside(path);
    return mayReplace && Storage::writeAtomically(path, seal(image, key_));
}

} // namespace lumo
