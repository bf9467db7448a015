/*
 * Opens SQLite connections on a file or an in-memory image and steps through statements. Each
 * prepare refills a budget of steps and time, which the progress handler draws on while SQLite
 * runs. Once it is spent or the interrupt flag is up, the running call fails and the error is
 * thrown. Statements open together on one connection share the budget of the latest prepare.
 */
#include "data/store/Sql.h"

#include "platform/Clock.h"
#include "platform/Numbers.h"

#include <QRegularExpression>

#include <sqlite3.h>

#include <cstring>

namespace lumo {
namespace {

// Sorting the largest table of a very large project takes about a million steps.
constexpr qint64 stepsPerStatement = 50'000'000;
constexpr double millisecondsPerStatement = 20'000;
// 50,000,000 steps at 1000 a check allow 50,000 checks; the next one stops the statement.
constexpr int stepsPerCheck = 1000;
constexpr int longestValue = 16 * 1024 * 1024;

int confine(void*, int action, const char*, const char*, const char*, const char*)
{
    switch (action) {
    case SQLITE_ATTACH: // VACUUM attaches its target too.
    case SQLITE_DETACH:
    case SQLITE_TRANSACTION:
    case SQLITE_CREATE_VTABLE:
        return SQLITE_DENY;
    case SQLITE_PRAGMA: // Dumps often begin with a harmless one.
        return SQLITE_IGNORE;
    default:
        return SQLITE_OK;
    }
}

[[noreturn]] void throwLastError(sqlite3* database)
{
    throw SqlError(sqlite3_errmsg(database), sqlite3_extended_errcode(database));
}

} // namespace

bool SqlError::damaged() const
{
    // The low byte of an extended code is its kind: 267 & 0xFF = 11, `SQLITE_CORRUPT`.
    const int kind = code & 0xFF;
    return kind == SQLITE_NOTADB || kind == SQLITE_CORRUPT;
}

QString SqlError::traceText() const
{
    // The match is greedy, from the first quote to the last: `near "x": syntax error` becomes
    // `near ...: syntax error`.
    static const QRegularExpression quoted(R"(["'].*["'])", QRegularExpression::DotMatchesEverythingOption);
    return QString("%1: %2 (%3)")
        .arg(sqlite3_errstr(code), QString(what()).replace(quoted, "..."), QString::number(code));
}

SqlStatement::SqlStatement(sqlite3_stmt* handle) : handle_(handle, sqlite3_finalize) {}

// Do not call this again after false: SQLite would run the finished statement anew.
bool SqlStatement::next()
{
    // A text of nothing but blanks and comments has no statement.
    const int result = handle_ ? sqlite3_step(handle_.get()) : SQLITE_DONE;
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        throwLastError(sqlite3_db_handle(handle_.get()));
    return result == SQLITE_ROW;
}

int SqlStatement::columnCount() const
{
    return sqlite3_column_count(handle_.get());
}

bool SqlStatement::isNull(int column) const
{
    return sqlite3_column_type(handle_.get(), column) == SQLITE_NULL;
}

bool SqlStatement::isReal(int column) const
{
    return sqlite3_column_type(handle_.get(), column) == SQLITE_FLOAT;
}

std::string_view SqlStatement::bytes(int column) const
{
    // The text is fetched before its length, because the fetch may convert the value and the
    // length counts the converted bytes. NULL gives an empty view.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_.get(), column));
    return {text, static_cast<size_t>(sqlite3_column_bytes(handle_.get(), column))};
}

QString SqlStatement::text(int column) const
{
    // The type is asked before the text is fetched, since SQLite's type answer is undefined after
    // a conversion.
    return isReal(column) ? numberText(sqlite3_column_double(handle_.get(), column))
                          : QString::fromUtf8(QByteArrayView(bytes(column)));
}

std::optional<qint64> SqlStatement::integer(int column) const
{
    if (sqlite3_column_type(handle_.get(), column) == SQLITE_INTEGER)
        return sqlite3_column_int64(handle_.get(), column);
    return wholeNumber(text(column));
}

SqlDatabase::SqlDatabase(const QString& path, Mode mode)
{
    // Even a reader needs the right to write, to undo what a transaction left behind when the power failed.
    open(path, SQLITE_OPEN_READWRITE | (mode == Create ? SQLITE_OPEN_CREATE : 0));
    if (mode == Read)
        execute("PRAGMA query_only = ON");
}

SqlDatabase::SqlDatabase(const QByteArray& image)
{
    open(":memory:", SQLITE_OPEN_READWRITE);
    if (image.isEmpty())
        return;
    // SQLite takes over this buffer, frees it on closing and may enlarge it, so it must come from
    // SQLite's own allocator. A failed `sqlite3_deserialize` frees it too.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
    if (!copy)
        throw SqlError("out of memory", SQLITE_NOMEM);
    std::memcpy(copy, image.data(), image.size());
    check(sqlite3_deserialize(handle_.get(), "main", copy, image.size(), image.size(),
                              SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE));
}

void SqlDatabase::open(const QString& path, int flags)
{
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(qUtf8Printable(path), &database, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually gives a handle even when opening fails. It is stored before the check so that
    // it is closed and its message can be read.
    handle_ = {database, sqlite3_close_v2};
    check(result);

    sqlite3_db_config(database, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    for (const int option :
         {SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER})
        sqlite3_db_config(database, option, 0, nullptr);
    sqlite3_limit(database, SQLITE_LIMIT_LENGTH, longestValue);
    // SQLite keeps `this`, so the object must stay at its address; with copying deleted it cannot
    // be moved either.
    sqlite3_progress_handler(
        database, stepsPerCheck, [](void* self) -> int { return static_cast<SqlDatabase*>(self)->budgetSpent(); },
        this);
}

bool SqlDatabase::budgetSpent()
{
    stepsLeft_ -= stepsPerCheck;
    return (interrupted_ && *interrupted_) || stepsLeft_ < 0 || Clock::stopwatch() > deadline_;
}

void SqlDatabase::check(int result) const
{
    if (result != SQLITE_OK)
        throwLastError(handle_.get());
}

SqlStatement SqlDatabase::prepare(const char*& sql)
{
    // The time runs from the prepare and includes what the caller does between rows.
    stepsLeft_ = stepsPerStatement;
    deadline_ = Clock::stopwatch() + millisecondsPerStatement;
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, &sql));
    return SqlStatement(statement);
}

SqlStatement SqlDatabase::query(const QString& sql, const SqlValues& values)
{
    const QByteArray utf8 = sql.toUtf8();
    const char* text = utf8.constData();
    // Only the first statement of `sql` is prepared; text after it is ignored.
    SqlStatement statement = prepare(text);
    for (int index = 1; const auto& value : values) {
        if (const auto* number = std::get_if<qint64>(&value)) {
            check(sqlite3_bind_int64(statement.handle_.get(), index++, *number));
        } else {
            const QByteArray bytes = std::get<QString>(value).toUtf8();
            // `bytes` is gone before the statement runs, so SQLite is told to copy it.
            check(sqlite3_bind_text64(statement.handle_.get(), index++, bytes.constData(), bytes.size(),
                                      SQLITE_TRANSIENT, SQLITE_UTF8));
        }
    }
    return statement;
}

void SqlDatabase::execute(const char* sql)
{
    // Each statement runs before the next is prepared, since that one may need a table just
    // created.
    while (*sql) {
        SqlStatement statement = prepare(sql);
        while (statement.next()) {
        }
    }
}

QByteArray SqlDatabase::serialise()
{
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> image(sqlite3_serialize(handle_.get(), "main", &size, 0),
                                                                sqlite3_free);
    if (!image)
        throw SqlError("out of memory", SQLITE_NOMEM);
    return {reinterpret_cast<const char*>(image.get()), size};
}

void SqlDatabase::setConfined(bool confined)
{
    // Statements are judged while they are prepared, so confinement must be set before that.
    sqlite3_set_authorizer(handle_.get(), confined ? confine : nullptr, nullptr);
}

} // namespace lumo
