#pragma once

#include <QString>

#include <map>

namespace lumo {

/// The rules of one direction of the codec, under a main type ("5") or a main and a sub type ("5.001").
template <class Rule>
using TypeTable = std::map<QStringView, Rule>;

/// The rule of the very type, or else that of its main type, or else null. Types are compared as texts.
template <class Rule>
const Rule* ruleFor(const TypeTable<Rule>& table, QStringView DPT)
{
    const qsizetype firstPoint = DPT.indexOf(u'.');
    for (const qsizetype end : {DPT.indexOf(u'.', firstPoint + 1), firstPoint}) {
        if (const auto found = table.find(end < 0 ? DPT : DPT.first(end)); found != table.end())
            return &found->second;
    }
    return nullptr;
}

} // namespace lumo
