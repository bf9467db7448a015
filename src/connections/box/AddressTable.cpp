#include "connections/box/AddressTable.h"

namespace lumo {

AddressTable::Hold AddressTable::hold(const QString& adr, const QString& DPT)
{
    auto& type = types_[adr];
    if (!type)
        type = std::make_shared<QString>();
    if (type->isEmpty())
        *type = DPT;
    return type;
}

const QString* AddressTable::typeOf(const QString& adr) const
{
    const auto found = types_.find(adr);
    return found == types_.end() ? nullptr : found->second.get();
}

QStringList AddressTable::all() const
{
    QStringList addresses;
    for (const auto& [adr, type] : types_)
        addresses << adr;
    return addresses;
}

QStringList AddressTable::held() const
{
    QStringList addresses = all();
    addresses.removeIf([this](const QString& adr) { return types_.at(adr).use_count() == 1; });
    return addresses;
}

} // namespace lumo
