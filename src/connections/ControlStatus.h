#pragma once

#include "connections/DecodedValue.h"

#include <vector>

namespace lumo {

enum class AcMode { heating, cooling };

/// What an element knows of the house. Each status merger fills its own fields; a number is NaN until it is known.
struct ControlStatus {
    bool inactif = false;       ///< The element is blocked.
    bool missingStatus = false; ///< Some address has not reported a number yet.

    // setStatusLight and setStatusSlider
    double valeur = NaN;

    // setStatusBasic: the mean of each status list. It also passes on the `HVACMode` of the latest report.
    std::vector<double> values;
    /// The mean of status list `n`, counted from 1.
    double value(std::size_t n) const { return n >= 1 && n <= values.size() ? values[n - 1] : NaN; }
    double value_1() const { return value(1); }
    double value_2() const { return value(2); }

    // setStatusRGB, in per cent; `_W` becomes 0 when the light has no white status.
    double _R = NaN;
    double _G = NaN;
    double _B = NaN;
    double _W = NaN;

    // setStatusBlind
    double Position = NaN;
    double Slat = NaN;
    double Status = NaN;
    bool BlindMove = false;

    // setStatusAC
    std::optional<HvacMode> HVACMode;
    AcMode ac_mode = AcMode::heating;
    double Setpoint = NaN;
    double SetpointStandby = NaN;
    double SetpointComfort = NaN;
    double SetpointNight = NaN;

    // setStatusVentil: the text to show, "Off", "1", "2" or "3".
    QString VentilMode;

    // setStatusStIcon: whether each status address, and whether any, reports its active value.
    std::vector<bool> st;
    bool etat = false;
};

} // namespace lumo
