#pragma once

#include "connections/DecodedValue.h"

namespace lumo {

/// A value to be written. The numbers belong to the two blind commands and are NaN where the control has none.
struct WriteRecord {
    std::optional<QString> valeur;
    std::optional<HvacMode> HVACMode;

    QString Sektor; ///< One sector number, or two joined by "..".
    double Befehl = NaN, Funktion = NaN, Priority = NaN, Automatiksperre = NaN;
    double DT = NaN, BP = NaN, Pos = NaN, Slat = NaN, P2 = NaN, P3 = NaN, P4 = NaN;
    double OT = NaN, BT = NaN, Arg1 = NaN, Arg2 = NaN;
};

/// Between values and the hexadecimal texts of the box line, by datapoint type: a KNX number such as "9.001", or one
/// of the names below.
namespace DPT_KNX {

inline constexpr QStringView sectorCommand = u"SolvarenObject_6bytes";
inline constexpr QStringView blindCommand = u"Solvaren_GLT-Cmd";
inline constexpr QStringView blindStatus = u"Solvaren_GLT-Object";

/// Never fails. Without a text or a type, and for the text "NaN", the record is empty.
DecodedValue fromKNX(std::optional<QStringView> valeur, QStringView DPT);

/// A value beyond the range of its type is clamped. There is no text for a type that cannot be written, nor for a
/// record that lacks what its type needs.
std::optional<QString> toKNX(const WriteRecord& record, QStringView DPT);

} // namespace DPT_KNX

} // namespace lumo
