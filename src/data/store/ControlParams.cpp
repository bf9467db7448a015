/*
 * Builds parameter maps and reads their texts as labels, numbers or comma lists, each with a fixed
 * answer for a missing key.
 */
#include "data/store/ControlParams.h"

#include "platform/Numbers.h"

namespace lumo {

ControlParams::ControlParams(std::initializer_list<std::pair<QString, QString>> entries) : ControlParams(Map(entries))
{
}

ControlParams::ControlParams(Map entries) : map_(std::make_shared<Map>(std::move(entries))) {}

QString ControlParams::label(const QString& key) const
{
    const QString value = text(key);
    return value == u"null" ? QString() : value;
}

double ControlParams::number(const QString& key) const
{
    const auto found = map_->constFind(key);
    return found == map_->cend() ? NaN : toNumber(*found);
}

QStringList ControlParams::list(const QString& key) const
{
    // Splitting an empty text gives one empty item, so without `has` a missing key would give that
    // too.
    return has(key) ? text(key).split(u',') : QStringList();
}

} // namespace lumo
