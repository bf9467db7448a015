#pragma once

#include "data/store/ProjectModel.h"

#include <string>

namespace lumo {

class SQLite_lumovex;
class SqlStatement;

/// Reads a project database, which it keeps open for as long as it lives. The tables have no indexes, so each is read
/// once and its rows are grouped in memory. A row without a whole number for its ID is passed over.
/// Throws `SqlError`, also when a table or a column is missing or a tree is none.
class ProjectReader {
public:
    explicit ProjectReader(SQLite_lumovex& database);
    ~ProjectReader();

    /// Throws what `read` would for the schema or the trees, at a fraction of the cost.
    void check();
    ProjectModel read();

private:
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    void readVersion();
    void readInterfaces();
    void readNavigation();
    void readCategories();
    void readPages();
    void readCommands();
    ById<ControlParams::Map> readParams(const QString& table);

    bool version2() const { return model_.navigationVersion == u"2.0"; }
    QString navigationQuery() const;
    /// A parameter's name. Each recurs thousands of times, and they share one copy. Values are many more, and looking
    /// them up would cost more than a copy of each.
    QString sharedName(const SqlStatement& row, int column);
    static QString value(const SqlStatement& row, int column);

    SQLite_lumovex& database_;
    ProjectModel model_;
    std::unordered_map<std::string, QString, TextHash, std::equal_to<>> names_;
    ById<std::optional<qint64>> modelOfPage_;
};

} // namespace lumo
