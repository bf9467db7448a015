#include "connections/box/WriteItem.h"

#include "connections/ParamLists.h"
#include "connections/box/mySocketKNX.h"
#include "connections/codec/DPT_KNX.h"

#include <algorithm>

namespace lumo {
namespace {

void append(WriteItems& items, const QString& adr, const WriteRecord& value, const QString& DPT)
{
    const std::optional<QString> hex = DPT_KNX::toKNX(value, DPT);
    if (isGroupAddress(adr) && hex && mySocketKNX::fitsInLine(*hex))
        items.push_back({adr, *hex});
}

/// The fields that the two blind commands take from the element's parameters.
WriteRecord commandFields(const ControlParams& record)
{
    using W = WriteRecord;
    static constexpr std::pair<const char*, double W::*> fields[] = {{"Befehl", &W::Befehl},
                                                                     {"Funktion", &W::Funktion},
                                                                     {"Priority", &W::Priority},
                                                                     {"Automatiksperre", &W::Automatiksperre},
                                                                     {"DT", &W::DT},
                                                                     {"BP", &W::BP},
                                                                     {"Pos", &W::Pos},
                                                                     {"Slat", &W::Slat},
                                                                     {"P2", &W::P2},
                                                                     {"P3", &W::P3},
                                                                     {"P4", &W::P4},
                                                                     {"OT", &W::OT},
                                                                     {"BT", &W::BT},
                                                                     {"Arg1", &W::Arg1},
                                                                     {"Arg2", &W::Arg2}};
    WriteRecord value;
    for (const auto& [key, field] : fields)
        value.*field = record.number(key);
    return value;
}

double octet(double percent)
{
    return std::clamp(truncateToInt(percent * 255 / 100), 0, 255);
}

} // namespace

bool isGroupAddress(const QString& text)
{
    return text != u"null" && mySocketKNX::fitsInLine(text);
}

WriteItems valueItems(const ControlParams& record, const QString& valeur)
{
    const bool release = valeur == u"release";
    const auto listOf = [&](const QString& key) {
        return record.list(release && record.has(key + "_release") ? key + "_release" : key);
    };
    const QStringList addresses = listOf("adr_KNX");
    const QStringList types = listOf("DPT_KNX");
    QStringList values = record.list(release ? "v_send_release" : "v_send");
    if (values.isEmpty() && !release)
        values << valeur;

    WriteItems items;
    WriteRecord value = commandFields(record);
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        if (!values.isEmpty())
            value.valeur = itemOrLast(values, i);
        const QString type = itemOrLast(types, i);
        for (const QString& sector : type == DPT_KNX::sectorCommand ? record.list("sector") : QStringList(QString())) {
            value.Sektor = sector;
            append(items, addresses[i], value, type);
        }
    }
    return items;
}

WriteItems channelItems(const ControlParams& record, const RGBValue& colour)
{
    WriteItems items;
    for (const auto& [channel, percent] : {std::pair{u'R', colour._R}, {u'G', colour._G}, {u'B', colour._B}}) {
        append(items, record.text(QString("adr_KNX_") + channel), {.valeur = numberText(percent)},
               record.text(QString("DPT_KNX_") + channel));
    }
    return items;
}

WriteItems packedColourItems(const ControlParams& record, const RGBValue& colour)
{
    WriteItems items;
    const double packed = (octet(colour._R) * 256 + octet(colour._G)) * 256 + octet(colour._B);
    append(items, record.text("adr_KNX"), {.valeur = numberText(packed)}, record.text("DPT_KNX"));
    return items;
}

QString writeLine(const WriteItems& items, double spacing)
{
    if (items.empty())
        return {};
    QStringList texts;
    for (const auto& [adr, hex] : items)
        texts << adr + u'=' + hex;
    return "SE " + (spacing > 0 ? u'[' + numberText(spacing) + "]," : QString()) + texts.join(", ");
}

} // namespace lumo
