#pragma once

namespace lumo {

/// A colour in per cent of each channel. No write carries the white one.
struct RGBValue {
    double _R = 0;
    double _G = 0;
    double _B = 0;
    double _W = 0;

    bool operator==(const RGBValue&) const = default;
};

} // namespace lumo
