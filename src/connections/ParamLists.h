#pragma once

#include <QStringList>

namespace lumo {

/// The item at a position of a comma list that runs beside a list of addresses: its last item stands for all that it
/// lacks. Empty when there is no item at all.
inline QString itemOrLast(const QStringList& list, qsizetype position)
{
    return list.value(std::min(position, list.size() - 1));
}

/// "adr_KNX_status_2" for "adr_KNX_status" and 2.
inline QString numberedKey(const QString& key, int number)
{
    return key + u'_' + QString::number(number);
}

} // namespace lumo
