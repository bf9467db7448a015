#pragma once

#include "connections/DecodedValue.h"
#include "data/store/ControlParams.h"

/// What the tiles write for a status. Whatever is not known reads as `noValue`.
namespace lumo::StatusTexts {

/// One of two captions, translated; a mean between 0 and 1 is neither.
QString onOff(double value, const QString& on = "ON", const QString& off = "OFF");
/// The value after `factor` and `offset`, with as many digits as `precision` has.
QString measurement(double value, const ControlParams& params);
QString date(const DecodedValue& value);
QString time(const DecodedValue& value);

} // namespace lumo::StatusTexts
