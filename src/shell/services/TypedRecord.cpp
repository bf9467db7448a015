/*
 * Stores values of mixed type under text keys, in a list that holds their order and a hash from
 * each key to its place in that list. A read goes through the hash to the entry and converts
 * whichever type it finds there. `set` and `remove` change both containers together, because every
 * lookup relies on the stored position being the current one.
 */
#include "shell/services/TypedRecord.h"

#include "platform/Numbers.h"

namespace lumo {

QString TypedRecord::Entry::text() const
{
    struct Writer {
        QString operator()(const QString& plain) const { return plain; }
        QString operator()(double real) const { return numberText(real); }
        QString operator()(const QStringList& items) const { return items.join(','); }
        QString operator()(bool isSet) const { return isSet ? "true" : "false"; }
        QString operator()(const TypedRecord&) const { return {}; }
    };
    return std::visit(Writer{}, value);
}

const TypedRecord::Value* TypedRecord::find(const QString& key) const
{
    // The check is needed because a const QHash answers 0 for an unknown key, which would pick the
    // first entry.
    return has(key) ? &entries_[positions_[key]].value : nullptr;
}

QString TypedRecord::text(const QString& key) const
{
    return has(key) ? entries_[positions_[key]].text() : QString();
}

double TypedRecord::number(const QString& key) const
{
    // `std::get_if` accepts the null that `find` gives for a missing key and returns null, so such
    // a key falls through to the NaN below.
    if (const auto* isSet = std::get_if<bool>(find(key)))
        return *isSet ? 1 : 0;
    if (const auto* real = std::get_if<double>(find(key)))
        return *real;
    return has(key) && !record(key) ? toNumber(text(key)) : NaN;
}

bool TypedRecord::flag(const QString& key) const
{
    if (const auto* plain = std::get_if<QString>(find(key)))
        return *plain == "true" || *plain == "1";
    return numberOr(number(key), 0) != 0;
}

QStringList TypedRecord::list(const QString& key) const
{
    if (const auto* items = std::get_if<QStringList>(find(key)))
        return *items;
    return has(key) ? text(key).split(',') : QStringList();
}

const TypedRecord* TypedRecord::record(const QString& key) const
{
    return std::get_if<TypedRecord>(find(key));
}

std::vector<TypedRecord> TypedRecord::numberedRecords(const QString& stem) const
{
    std::vector<TypedRecord> records;
    // The count so far is also the next number: with 0, 1 and 3 present, the result holds two
    // records.
    while (const TypedRecord* next = record(stem + QString::number(records.size())))
        records.push_back(*next);
    return records;
}

void TypedRecord::set(const QString& key, Value value)
{
    if (has(key)) {
        entries_[positions_[key]].value = std::move(value);
        return;
    }
    // The size before the append is the index that the new entry gets.
    positions_.insert(key, entries_.size());
    entries_.push_back({key, std::move(value)});
}

void TypedRecord::remove(const QString& key)
{
    if (!has(key))
        return;
    const qsizetype gap = positions_.take(key);
    entries_.removeAt(gap);
    // Entries behind the gap have moved up by one: after removing position 1 of 0, 1 and 2, the 2
    // becomes 1 and the 0 stays.
    for (qsizetype& position : positions_)
        position -= position > gap ? 1 : 0;
}

} // namespace lumo
