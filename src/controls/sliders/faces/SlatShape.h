#pragma once

#include <QPainterPath>

namespace lumo {

enum class SlatType { Standard, Sinus, Roller };

/// What a slider's `slatType` names.
SlatType slatTypeOf(const QString& text);

/// How far a slat is turned from hanging closed, in degrees. 100 per cent is closed; no value counts as 0.
double slatAngle(SlatType type, double percent);

/// The line of a closed slat's cross-section, this long, around its pivot: a shallow bow, or the wave of a sinus slat.
QPainterPath slatProfile(SlatType type, double length);

} // namespace lumo
