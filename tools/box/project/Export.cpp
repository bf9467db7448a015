/*
 * Turns a project into SQL statements and wraps them in an XML document. `Export::of` runs a
 * `Writer`, which first lists the drops and creates from one table of schemas, then walks from the
 * buildings down through categories, groups, functions and panels to the controls. Each object on
 * the way becomes one or more rows, parents ahead of their contents, and `row` appends them to the
 * inserts. `cell` and `Cell` between them turn values into SQL text.
 */
#include "box/project/Export.h"

#include <QSet>
#include <QXmlStreamWriter>

namespace lumo::box {
namespace {

// The ID is the owner's, so it repeats, once for each parameter stored.
constexpr auto parameterColumns = "ID INTEGER, parameter TEXT, value TEXT";

// The inserts name no columns, so the cells of each `row` call have to match these in number and
// order. `order` stands in backticks because it is an SQL keyword.
constexpr std::pair<const char*, const char*> tables[] = {
    {"settings", "ID INTEGER, name TEXT, value TEXT"},
    {"interface", "ID INTEGER, name TEXT, type TEXT"},
    {"param_interface", parameterColumns},
    {"navigation", "ID INTEGER, ID_parent INTEGER, `order` INTEGER, name TEXT, short_code TEXT, ID_ground INTEGER"},
    {"param_navigation", parameterColumns},
    {"param_navigation_int", parameterColumns},
    {"theme", "ID INTEGER, ID_navigation INTEGER, name TEXT, type TEXT"},
    {"theme_order", "theme_type TEXT, themeOrder INTEGER"},
    {"param_theme", parameterColumns},
    {"page", "ID INTEGER, ID_theme INTEGER, ID_parent INTEGER, `order` INTEGER, name TEXT, type TEXT"},
    {"param_page", parameterColumns},
    {"param_page_int", parameterColumns},
    {"cmdModel", "ID INTEGER, ID_parent INTEGER, `order` INTEGER"},
    {"param_cmdModel", parameterColumns},
    {"param_cmd_int", "ID_page INTEGER, ID_model INTEGER, parameter TEXT, value TEXT"},
};

/// A value as SQL.
struct Cell {
    // The conversions are implicit, so that a `row` call can mix numbers, texts and nullptr in one
    // list.
    Cell(std::nullptr_t) {}
    Cell(int number) : sql(QString::number(number)) {}
    Cell(std::optional<int> number) : Cell(number ? Cell(*number) : Cell(nullptr)) {}
    Cell(const char* text) : Cell(QString(text)) {}
    // Doubled quotes keep a name such as "Kid's" inside its literal: 'Kid''s'.
    Cell(QString text) : sql('\'' + text.replace('\'', "''") + '\'') {}

    QString sql = QStringLiteral("NULL");
};

// A plain `Cell` would store an empty text as '' instead of NULL.
Cell nullIfEmpty(const QString& text)
{
    return text.isEmpty() ? Cell(nullptr) : Cell(text);
}

class Writer {
public:
    Writer(const Project& project, Ports ports) : project_(project), ports_(ports) {}

    // Good for one call only, because the statements pile up in `result_`.
    Export write()
    {
        const bool hasSettings = project_.wiring().navigation == Navigation::Version2;
        for (const auto& [table, columns] : tables) {
            // Dropped in either case, so that a "settings" table already in the database does not
            // outlast an export without one.
            result_.drops << QString("DROP TABLE IF EXISTS %1").arg(table);
            if (hasSettings || QString(table) != "settings")
                result_.creates << QString("CREATE TABLE %1 (%2)").arg(table, columns);
        }
        if (hasSettings)
            row("settings", {1, "version_navigation", "2.0"});
        for (const Interface& interface : project_.interfaces) {
            row("interface", {interface.id, interface.name, interface.type});
            parameters("param_interface", interface.id, interface.params);
        }
        // Ranks count from 1, while the orders counted below start at 0.
        for (int rank = 0; const QString& type : project_.categoryOrder)
            row("theme_order", {type, ++rank});
        for (const Place& building : project_.buildings)
            write(building, {});
        return result_;
    }

private:
    void write(const Place& place, std::optional<int> parent)
    {
        row("navigation", {place.id, parent, place.order, place.name, nullIfEmpty(place.shortCode), place.groundId});
        parameters("param_navigation", place.id, place.params);
        for (const Category& category : place.categories) {
            row("theme", {category.id, place.id, category.name, category.type});
            parameters("param_theme", category.id, category.params);
            // Groups hang on their category and have no parent page; functions and panels have a
            // parent page and no category. Counting starts anew in each category.
            for (int order = 0; const Group& group : category.groups) {
                page(group, category.id, nullptr, order++, "Group");
                write(group);
            }
        }
        for (const Place& inner : place.places)
            write(inner, place.id);
    }

    void write(const Group& group)
    {
        for (int order = 0; const Function& function : group.functions) {
            page(function, nullptr, group.id, order++, "Function");
            for (int panelOrder = 0; const Panel& panel : function.panels) {
                page(panel, nullptr, function.id, panelOrder++, "Control");
                // This parameter ties the panel's page to its model, whose root row has no parent.
                row("param_page", {panel.id, "cmdModel_ID", panel.modelId});
                row("cmdModel", {panel.modelId, nullptr, 0});
                write(panel.groups, panel.modelId, panel.id);
            }
        }
    }

    /// The model holds the layout; the addresses are the panel page's own.
    void write(const std::list<Control>& controls, int parent, int panel)
    {
        // `parent` changes with each level, but `panel` stays the same all the way down.
        for (int order = 0; const Control& control : controls) {
            row("cmdModel", {control.id, parent, order++});
            for (const auto& [key, value] : control.params) {
                if (key.startsWith("adr_"))
                    row("param_cmd_int", {panel, control.id, key, cell(value)});
                else
                    row("param_cmdModel", {control.id, key, cell(value)});
            }
            write(control.controls, control.id, panel);
        }
    }

    /// The older navigation keeps what a page writes apart from what it shows.
    void page(const Item& item, const Cell& category, const Cell& parent, int order, const char* type)
    {
        static const QSet<QString> commandKeys = {"adr_KNX",  "DPT_KNX",  "v_send", "value",      "dt",
                                                  "Funktion", "Cmd_Type", "invCmd", "Blind_Type", "sector",
                                                  "Befehl",   "Priority", "OT",     "BT"};
        static const QSet<QString> sharedKeys = {"int_ID", "RGB_Type"};
        row("page", {item.id, category, parent, order, nullIfEmpty(item.name), type});
        for (const auto& [key, value] : item.params) {
            // With the older navigation "adr_KNX" goes to "param_page" only, "adr_KNX_status" to
            // "param_page_int" only, and "int_ID" to both, as it comes with either kind of
            // address. With `Version2` everything goes to "param_page".
            const bool command = project_.wiring().navigation == Navigation::Version2 || commandKeys.contains(key);
            if (command || sharedKeys.contains(key))
                row("param_page", {item.id, key, cell(value)});
            if (!command)
                row("param_page_int", {item.id, key, cell(value)});
        }
    }

    void parameters(const char* table, int owner, const Params& params)
    {
        for (const auto& [key, value] : params)
            row(table, {owner, key, cell(value)});
    }

    Cell cell(const Value& value) const
    {
        if (!value.text)
            return nullptr;
        // A copy, since `replace` works in place and the project is const. The port marks give way
        // to the real numbers here, before `Cell` quotes the text.
        return QString(*value.text)
            .replace(httpPortMark, QString::number(ports_.http))
            .replace(linePortMark, QString::number(ports_.line));
    }

    void row(const char* table, std::initializer_list<Cell> cells)
    {
        QStringList values;
        for (const Cell& cell : cells)
            values << cell.sql;
        result_.inserts << "INSERT INTO " + QString(table) + " VALUES (" + values.join(',') + ')';
    }

    // A reference, so the project has to outlive the writer.
    const Project& project_;
    Ports ports_;
    Export result_;
};

} // namespace

Export Export::of(const Project& project, Ports ports)
{
    return Writer(project, ports).write();
}

QByteArray Export::xml(const QString& access) const
{
    QString document;
    QXmlStreamWriter out(&document);
    const auto writeAll = [&](const QString& element, const QStringList& statements) {
        for (const QString& statement : statements)
            out.writeTextElement(element, statement);
    };
    out.writeStartDocument();
    out.writeStartElement("export");
    if (!access.isEmpty())
        out.writeTextElement("access", access);
    // Counts all three kinds: without "settings", 15 drops, 14 creates and 100 inserts give 129.
    out.writeTextElement("nbr_requete", QString::number(drops.size() + creates.size() + inserts.size()));
    writeAll("requete_drop", drops);
    writeAll("requete_create", creates);
    writeAll("requete_insert", inserts);
    // Also closes the "export" element, which is still open.
    out.writeEndDocument();
    return document.toUtf8();
}

} // namespace lumo::box
