#pragma once

#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// SQLite behind three small classes. Every failure is an `SqlError`.
namespace lumo {

struct SqlError : std::runtime_error {
    explicit SqlError(const std::string& message, int code = 1) : std::runtime_error(message), code(code) {}

    /// The file is no database, or no longer a sound one.
    bool damaged() const;
    /// Kind, details and number, without the piece of the statement that SQLite quotes.
    QString traceText() const;

    int code; ///< SQLite's extended result code; 1 is its general error.
};

using SqlValues = std::vector<std::variant<qint64, QString>>;

/// A statement and its result, row by row.
class SqlStatement {
public:
    /// Moves to the next row; false after the last.
    bool next();

    int columnCount() const;
    bool isNull(int column) const;
    /// A number is its decimal text, and NULL is empty.
    QString text(int column) const;
    /// The value as SQLite spells it in UTF-8, valid until the next row.
    std::string_view bytes(int column) const;
    bool isReal(int column) const;
    /// Nothing unless the value is a whole number or the text of one.
    std::optional<qint64> integer(int column) const;

private:
    friend class SqlDatabase;
    explicit SqlStatement(sqlite3_stmt* handle);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

/// A connection, for one thread at a time. Schemas and statements come from the network, so each statement has a budget
/// of work far beyond any honest need, and fails when it is spent. Closing rolls an open transaction back.
class SqlDatabase {
public:
    enum Mode { Read, Create };

    SqlDatabase(const QString& path, Mode mode);
    /// A database in memory, from what `serialise` gave; empty without bytes.
    explicit SqlDatabase(const QByteArray& image);
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    SqlStatement query(const QString& sql, const SqlValues& values = {});
    /// Runs all the statements of a text to their end.
    void execute(const char* sql);
    QByteArray serialise();

    /// While confined, statements can neither reach another file nor end the transaction, and pragmas do nothing.
    void setConfined(bool confined);
    /// A long statement fails soon after another thread has raised the flag.
    void interruptOn(const std::atomic<bool>& flag) { interrupted_ = &flag; }

private:
    void open(const QString& path, int flags);
    /// Prepares the first statement of the text and moves past it.
    SqlStatement prepare(const char*& sql);
    void check(int result) const;
    bool budgetSpent();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_{nullptr, nullptr};
    const std::atomic<bool>* interrupted_ = nullptr;
    qint64 stepsLeft_ = 0;
    double deadline_ = 0;
};

} // namespace lumo
