/*
 * Keeps the last report of each address and averages the numbers among them, so a new report
 * replaces its predecessor instead of adding to the mean.
 */
#include "connections/status/StatusList.h"

#include <algorithm>

namespace lumo {

void RunningMean::add(double number)
{
    if (!isNumber(number))
        return;
    // Weights the old mean by its count: 10, then 20 gives (20 + 10 * 1) / 2 = 15.
    mean_ = (number + mean_ * count_) / (count_ + 1);
    ++count_;
}

StatusList::StatusList(const QStringList& addresses)
{
    for (const QString& adr : addresses)
        add(adr);
}

void StatusList::add(const QString& adr)
{
    if (std::ranges::find(entries_, adr, &Entry::adr) == entries_.end())
        entries_.push_back({.adr = adr});
}

bool StatusList::take(const ValueEvent& reponse)
{
    const auto entry = std::ranges::find(entries_, reponse.adr, &Entry::adr);
    if (entry == entries_.end())
        return false;
    const DecodedValue& data = reponse.data;
    entry->valeur = data.number();
    // A part that this report lacks becomes NaN instead of keeping its older value.
    entry->Position = data.Position.value_or(NaN);
    entry->Slat = data.Slat.value_or(NaN);
    entry->Status = data.Status.value_or(NaN);
    return true;
}

double StatusList::mean() const
{
    RunningMean mean;
    for (const Entry& entry : entries_)
        mean.add(entry.valeur);
    return mean.value();
}

bool StatusList::missing() const
{
    // An empty list has nothing missing, although its mean is NaN; setStatusBlind needs this for
    // blinds without slat addresses.
    return !std::ranges::all_of(entries_, isNumber, &Entry::valeur);
}

} // namespace lumo
