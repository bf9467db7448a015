#pragma once

#include <QStringList>

#include <map>
#include <memory>

namespace lumo {

/// The group addresses that elements listen to, each with its datapoint type and the number of holds on it.
class AddressTable {
public:
    /// Counts for its address as long as it lives. Once the table has been cleared or destroyed it counts for nothing,
    /// so a late release never touches what others have registered since.
    using Hold = std::shared_ptr<const QString>;

    /// An address keeps the first type that it is given.
    [[nodiscard]] Hold hold(const QString& adr, const QString& DPT);

    /// Null for an address that is not in the table. An address stays there after its last hold has gone.
    const QString* typeOf(const QString& adr) const;
    QStringList all() const;
    QStringList held() const;
    void clear() { types_.clear(); }

private:
    /// The holds are the other owners of an address's type.
    std::map<QString, std::shared_ptr<QString>> types_;
};

} // namespace lumo
