#pragma once

#include <QHash>
#include <QStringList>

#include <concepts>
#include <variant>
#include <vector>

namespace lumo {

/// A record of the box's scene and timer services. It is open, because keys that the app does not know have to go back
/// to the box as they came, and it keeps its keys in the order of their first appearance.
class TypedRecord {
public:
    struct Entry;
    using Value = std::variant<QString, double, QStringList, bool, TypedRecord>;

    bool has(const QString& key) const { return positions_.contains(key); }
    /// Null when the key is missing.
    const Value* find(const QString& key) const;

    /// Any value as `Entry::text` writes it; empty when the key is missing.
    QString text(const QString& key) const;
    /// A text is read as a number and a flag is 1 or 0; NaN when the key is missing or holds a record.
    double number(const QString& key) const;
    /// True for a set flag, a number other than 0, and the texts "true" and "1".
    bool flag(const QString& key) const;
    /// A list, or the text split at its commas; empty when the key is missing.
    QStringList list(const QString& key) const;
    /// Null when the key is missing or holds no record.
    const TypedRecord* record(const QString& key) const;
    /// The records under `stem` followed by 0, 1, 2 and so on, up to the first that is missing.
    std::vector<TypedRecord> numberedRecords(const QString& stem) const;

    /// A key that is there already keeps its place.
    void set(const QString& key, Value value);
    template <std::same_as<int> Whole>
    void set(const QString& key, Whole value)
    {
        set(key, static_cast<double>(value));
    }
    void remove(const QString& key);

    const QList<Entry>& entries() const { return entries_; }
    bool empty() const { return positions_.isEmpty(); }

private:
    QList<Entry> entries_;
    QHash<QString, qsizetype> positions_;
};

struct TypedRecord::Entry {
    QString key;
    Value value;

    /// As the box takes it back: a number in decimal, a flag as "true" or "false", a list joined by commas.
    /// A record has no text.
    QString text() const;
    /// Null when the value is no record.
    const TypedRecord* record() const { return std::get_if<TypedRecord>(&value); }
};

} // namespace lumo
