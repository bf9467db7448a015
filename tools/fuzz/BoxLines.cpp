#include "connections/codec/DPT_KNX.h"
#include "fuzz/Target.h"

#include <QRegularExpression>

namespace lumo {
namespace {

/// A tile's title, then what the box sends. That is sent for each watched address, which "@" stands for.
const Target lines("lines", [](Rig& rig, const QByteArray& input) {
    const QByteArray bytes = headAndBody(input).second;
    for (const QString& tile : rig.tilesFor(input)) {
        rig.begin(input);
        rig.show(rig.tileTitled(tile));
        rig.advance(1000);
        rig.box.clearRecord();
        for (const QString& address : rig.box.watched())
            rig.box.line().sendBytes(QByteArray(bytes).replace('@', address.toUtf8()) + '\n');
        rig.advance(300);
        require(rig.box.writes().isEmpty(), "A report has caused a write");
        rig.touchAround(3);
    }
});

WriteRecord recordOf(const QStringList& words)
{
    WriteRecord record{.valeur = words.value(1), .Sektor = words.value(1)};
    if (const HvacMode mode = hvacModeNamed(words.value(1)); mode != HvacMode::reserved)
        record.HVACMode = mode;
    for (int index = 2; double* field : {&record.Befehl, &record.Funktion, &record.Priority, &record.Automatiksperre,
                                         &record.DT, &record.BP, &record.Pos, &record.Slat, &record.P2, &record.P3,
                                         &record.P4, &record.OT, &record.BT, &record.Arg1, &record.Arg2})
        *field = index < words.size() ? toNumber(words[index++]) : NaN;
    return record;
}

/// Lines of a datapoint type and a value, which is both decoded and encoded; further words fill a blind command.
const Target codec("codec", [](Rig&, const QByteArray& input) {
    static const QRegularExpression hexadecimal("\\A[0-9A-Fa-f]*\\z");
    for (const QString& line : QString::fromUtf8(input).split(u'\n')) {
        const QStringList words = line.split(u' ');
        DPT_KNX::fromKNX(words.value(1), words[0]);
        if (const auto encoded = DPT_KNX::toKNX(recordOf(words), words[0])) {
            // The one-to-four-bit types take their value as it is written.
            require(*encoded == words.value(1) || hexadecimal.match(*encoded).hasMatch(), "The encoding is no number");
            DPT_KNX::fromKNX(*encoded, words[0]);
        }
    }
});

} // namespace
} // namespace lumo
