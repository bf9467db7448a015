/*
 * Turns the tables of a project database into a `ProjectModel`. Each table is read in one pass,
 * its rows are grouped by ID in memory, and the groups are linked afterwards. The version comes
 * first because it decides which columns and tables are queried. Places must be read before
 * categories and categories before pages, since each step drops references to entries that the one
 * before did not make. `exec_Query` holds a single statement, so no visitor may start a query
 * while its rows are still being read.
 */
#include "data/store/ProjectReader.h"

#include "data/store/SQLite_lumovex.h"
#include "platform/Numbers.h"

namespace lumo {
namespace {

// Brackets, because SQLite would take a missing column in double quotes for a text.
constexpr auto settingsQuery = "SELECT name, value FROM settings ORDER BY ID";
constexpr auto interfaceQuery = "SELECT ID, name, type FROM interface ORDER BY ID";
constexpr auto themeOrderQuery = "SELECT theme_type FROM theme_order ORDER BY themeOrder";
// The left join keeps categories whose type is not in `theme_order`; they arrive with a NULL in
// column 5, which `readCategories` tests.
constexpr auto categoryQuery = "SELECT t.ID, t.ID_navigation, t.name, t.type, o.themeOrder, o.theme_type FROM theme t "
                               "LEFT JOIN theme_order o ON o.theme_type = t.type ORDER BY o.themeOrder";
constexpr auto pageQuery = "SELECT ID, ID_parent, ID_theme, name, type FROM page ORDER BY [order]";
constexpr auto commandQuery = "SELECT ID, ID_parent FROM cmdModel ORDER BY [order]";
constexpr auto overrideQuery = "SELECT ID_page, ID_model, parameter, value FROM param_cmd_int NOT INDEXED";

/// Without an index the rows come in their stored order, which decides between two of the same name.
QString paramQuery(const QString& table)
{
    return QString("SELECT ID, parameter, value FROM %1 NOT INDEXED").arg(table);
}

/// Calls back with each row and the ID in its first column.
template <class Visitor>
void forEachRow(SqlStatement& rows, Visitor visit)
{
    while (rows.next()) {
        if (const std::optional<qint64> id = rows.integer(0))
            visit(*id, std::as_const(rows));
    }
}

/// Refuses rows that are their own ancestors, and with them all that would hang or overflow a walk down the tree.
void checkTree(SQLite_lumovex& database, const QString& table)
{
    // Walks up from each row and gives up after 64 parents. A row 5 whose parent is 5 never
    // reaches a root and is refused at the 65th step. A parent that has no row ends the walk,
    // because `valueAt` then gives an empty value.
    constexpr int deepest = 64;
    ById<std::optional<qint64>> parents;
    forEachRow(database.exec_Query("SELECT ID, ID_parent FROM " + table), [&](qint64 id, const SqlStatement& row) {
        if (!parents.emplace(id, row.integer(1)).second)
            throw SqlError("an ID occurs twice in " + table.toStdString());
    });
    for (auto [id, ancestor] : parents) {
        for (int depth = 0; ancestor; ancestor = valueAt(parents, *ancestor)) {
            if (++depth > deepest)
                throw SqlError("a loop in " + table.toStdString());
        }
    }
}

void setDepths(const ElemList<NavigationNode>& nodes, int depth)
{
    for (const auto& node : nodes) {
        node->niveau = depth;
        // The query reads this column for every place, but it has a meaning for buildings only.
        if (depth > 0)
            node->ID_ground.clear();
        setDepths(node->elem, depth + 1);
    }
}

// Expects the floors from the top down. With floors 12, 11, 10 and ground floor 11, the first two
// are marked and 10 is not. If no floor matches, all of them are marked.
void markUpperFloors(const NavigationNode& building)
{
    bool upper = true;
    for (const auto& floor : building.elem) {
        floor->niv_sup = upper;
        upper = upper && toNumber(floor->ID) != toNumber(building.ID_ground);
    }
}

} // namespace

ProjectReader::ProjectReader(SQLite_lumovex& database) : database_(database)
{
    database_.open_DB_Read_Sync();
}

ProjectReader::~ProjectReader()
{
    database_.closeDatabase();
}

void ProjectReader::check()
{
    // Has to come first: `version2()` shapes the navigation query and decides whether
    // `param_page_int` is needed.
    readVersion();
    QStringList queries{interfaceQuery, navigationQuery(), themeOrderQuery, categoryQuery,
                        pageQuery,      commandQuery,      overrideQuery};
    for (const char* table :
         {"param_interface", "param_navigation", "param_navigation_int", "param_theme", "param_page", "param_cmdModel"})
        queries << paramQuery(table);
    if (!version2())
        queries << paramQuery("param_page_int");
    // Preparing a statement is enough to find what is missing.
    for (const QString& query : queries)
        database_.exec_Query(query);

    for (const char* table : {"navigation", "page", "cmdModel"})
        checkTree(database_, table);
}

ProjectModel ProjectReader::read()
{
    // Sets the version for the queries below and rules out loops, on which the recursion in
    // `setDepths` and later in `CommandModels` would not end.
    check();
    readInterfaces();
    readNavigation();
    readCategories();
    readPages();
    readCommands();
    // Moves the model out, so a reader is good for one `read`.
    return std::move(model_);
}

void ProjectReader::readVersion()
{
    // Without this table the version keeps its default of "1.0".
    if (!database_.doesTableExist("settings"))
        return;
    // Runs through all rows without stopping, so the last `version_navigation` by ID wins.
    for (SqlStatement& row = database_.exec_Query(settingsQuery); row.next();) {
        // In SQLite's own spelling, so that a version stored as a number is still "2.0".
        if (row.text(0) == u"version_navigation")
            model_.navigationVersion = row.isNull(1) ? "1.0" : QString::fromUtf8(QByteArrayView(row.bytes(1)));
    }
}

QString ProjectReader::sharedName(const SqlStatement& row, int column)
{
    if (row.isNull(column))
        return QStringLiteral("null");
    // The real 2.0 and the text "2.0" have the same bytes, but `text` may spell the real
    // differently. Reals therefore stay out of the table, which is keyed by bytes.
    if (row.isReal(column))
        return row.text(column);
    const std::string_view bytes = row.bytes(column);
    // The transparent hash lets the view itself be looked up; a `std::string` is made only when a
    // name is first seen.
    const auto known = names_.find(bytes);
    return (known != names_.end() ? known : names_.emplace(bytes, row.text(column)).first)->second;
}

QString ProjectReader::value(const SqlStatement& row, int column)
{
    return row.isNull(column) ? QStringLiteral("null") : row.text(column);
}

ById<ControlParams::Map> ProjectReader::readParams(const QString& table)
{
    // `param_page` also fills `modelOfPage_`, so `readPages` must load it before it looks up the
    // model of a page. With two `cmdModel_ID` rows, 4 and then 9, the page takes model 4 while its
    // parameter reads "9".
    const bool ofPages = table == u"param_page";
    ById<ControlParams::Map> maps;
    forEachRow(database_.exec_Query(paramQuery(table)), [&](qint64 owner, const SqlStatement& row) {
        const QString name = sharedName(row, 1);
        // Here the first row counts, unlike in the map.
        if (ofPages && name == u"cmdModel_ID")
            modelOfPage_.emplace(owner, row.integer(2));
        maps[owner].insert(name, value(row, 2));
    });
    return maps;
}

void ProjectReader::readInterfaces()
{
    const auto params = readParams("param_interface");
    forEachRow(database_.exec_Query(interfaceQuery), [&](qint64 id, const SqlStatement& row) {
        model_.interfaces.push_back(std::make_shared<InterfaceRecord>(
            InterfaceRecord{QString::number(id), row.text(1), row.text(2), InterfaceParams(valueAt(params, id))}));
    });
}

QString ProjectReader::navigationQuery() const
{
    // The two extra columns become 4 and 5, which `readNavigation` touches only under the same
    // version test.
    return QString("SELECT ID, ID_parent, [order], name%1 FROM navigation ORDER BY [order]")
        .arg(version2() ? ", short_code, ID_ground" : "");
}

void ProjectReader::readNavigation()
{
    const auto params = readParams("param_navigation");
    const auto internalParams = readParams("param_navigation_int");
    ById<std::shared_ptr<NavigationNode>> places;
    ById<ElemList<NavigationNode>> children;
    forEachRow(database_.exec_Query(navigationQuery()), [&](qint64 id, const SqlStatement& row) {
        const auto place = places[id] = std::make_shared<NavigationNode>(NavigationNode{
            .level = truncateToInt(toNumber(row.text(2))),
            .nom = row.text(3),
            .ID = QString::number(id),
            .param = ControlParams(valueAt(params, id)),
            .param_int = ControlParams(valueAt(internalParams, id)),
        });
        if (version2()) {
            if (!row.isNull(4))
                place->short_code = row.text(4);
            place->ID_ground = row.text(5);
        }
        // NULL makes a building. A parent that is no whole number, or that has no row, leaves the
        // place out of the tree.
        if (row.isNull(1))
            model_.navigation.push_back(place);
        else if (const auto parent = row.integer(1))
            children[*parent].push_back(place);
        // The subscript alone makes an empty list, which marks the place as known to
        // `readCategories`.
        model_.categoriesOfPlace[id];
    });

    // Linked only now, because the sort order may bring a child before its parent. The depths and
    // floor marks below need the finished tree.
    for (const auto& [id, place] : places)
        place->elem = valueAt(children, id);
    setDepths(model_.navigation, 0);
    if (version2()) {
        for (const auto& building : model_.navigation)
            markUpperFloors(*building);
    }
}

void ProjectReader::readCategories()
{
    for (SqlStatement& row = database_.exec_Query(themeOrderQuery); row.next();)
        model_.themeOrder << row.text(0);

    const auto params = readParams("param_theme");
    forEachRow(database_.exec_Query(categoryQuery), [&](qint64 id, const SqlStatement& row) {
        // Made before the test below, so that a category without a known place or type still
        // collects its pages.
        model_.pagesOfCategory[id];
        const std::optional<qint64> place = row.integer(1);
        if (row.isNull(5) || !place || !model_.categoriesOfPlace.contains(*place))
            return;
        model_.categoriesOfPlace[*place].push_back(std::make_shared<ThemeRecord>(ThemeRecord{
            .nom = row.text(2),
            .c_type = row.text(3),
            .ID = QString::number(id),
            .themeOrder = truncateToInt(toNumber(row.text(4))),
            .param = ControlParams(valueAt(params, id)),
        }));
    });
}

void ProjectReader::readPages()
{
    const auto params = readParams("param_page");
    const auto internalParams = version2() ? ById<ControlParams::Map>() : readParams("param_page_int");
    ById<std::shared_ptr<PageRecord>> pages;
    ById<ElemList<PageRecord>> children;
    forEachRow(database_.exec_Query(pageQuery), [&](qint64 id, const SqlStatement& row) {
        // Copies of this handle share one map, which is how both parameter fields of a version 2.0
        // page stay the same.
        const ControlParams param(valueAt(params, id));
        const auto page = pages[id] =
            std::make_shared<PageRecord>(PageRecord{row.text(3), QString::number(id), row.text(4), param,
                                                    version2() ? param : ControlParams(valueAt(internalParams, id))});
        // The two tests are independent: a page with both a parent and a known category is listed
        // under both.
        if (const auto parent = row.integer(1))
            children[*parent].push_back(page);
        if (const auto category = row.integer(2); category && model_.pagesOfCategory.contains(*category))
            model_.pagesOfCategory[*category].push_back(page);
        // The entry is made even when no model is found. `CommandModels::of` then answers an empty
        // panel, where a page without an entry gets null.
        if (page->c_type == u"Control")
            model_.commands.rootOfPage[id] = valueAt(modelOfPage_, id);
    });
    for (auto& [parent, list] : children) {
        // Null for a parent that has no row, and its children are then dropped.
        if (const auto& page = valueAt(pages, parent))
            page->elem = std::move(list);
    }
}

void ProjectReader::readCommands()
{
    CommandModels& commands = model_.commands;
    // Stored as read; `CommandModels` builds the trees from these groups on demand.
    commands.params = readParams("param_cmdModel");
    forEachRow(database_.exec_Query(commandQuery), [&](qint64 id, const SqlStatement& row) {
        if (const auto parent = row.integer(1))
            commands.children[*parent].push_back(id);
    });
    // Kept in row order, because `paramsOf` applies them in turn and the last one for a parameter
    // wins.
    forEachRow(database_.exec_Query(overrideQuery), [&](qint64 page, const SqlStatement& row) {
        if (const auto node = row.integer(1))
            commands.overridesOfPage[page].push_back({*node, sharedName(row, 2), value(row, 3)});
    });
}

} // namespace lumo
