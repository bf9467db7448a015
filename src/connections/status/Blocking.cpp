/*
 * Matches each report against an element's blocking addresses and folds the latest verdict of each
 * into one answer.
 */
#include "connections/status/Blocking.h"

#include "connections/ParamLists.h"
#include "connections/codec/DPT_KNX.h"

namespace lumo {

Blocking::Blocking(const ControlParams& param)
{
    const QStringList types = param.list("DPT_KNX_blocking");
    const QStringList values = param.list("as_KNX_blocking");
    if (types.isEmpty() || values.isEmpty())
        return;
    for (qsizetype i = 0; const QString& adr : param.list("adr_KNX_blocking")) {
        entries_.push_back({adr, itemOrLast(values, i), itemOrLast(types, i) == DPT_KNX::blindStatus});
        ++i;
    }
}

void Blocking::take(const ValueEvent& reponse)
{
    const DecodedValue& data = reponse.data;
    for (Entry& entry : entries_) {
        if (entry.adr != reponse.adr)
            continue;
        // A blind object blocks on a common bit: status 24 with blocking value 8 gives 8, hence
        // true. An ordinary value must match as text, in the spelling that numberText gives.
        if (entry.blindObject)
            entry.blocks = truncateToInt(data.Status.value_or(NaN)) & truncateToInt(toNumber(entry.blockingValue));
        else
            entry.blocks = isNumber(data.number()) && numberText(data.number()) == entry.blockingValue;
    }
}

bool Blocking::blocked() const
{
    // Stays empty when there are no blind objects, and the answer is then false. A blind that has
    // not reported yet does not block, so it holds the others back.
    std::optional<bool> allBlinds;
    for (const Entry& entry : entries_) {
        if (entry.blindObject)
            allBlinds = allBlinds.value_or(true) && entry.blocks;
        else if (entry.blocks)
            return true;
    }
    return allBlinds.value_or(false);
}

} // namespace lumo
