#pragma once

#include "platform/Node.h"

namespace lumo {

/// The bar of a light tile: the thin track `mcFond` and the thick `mcStatusDisplay`, whose x is where it ends.
/// The origin is its middle.
class StatusBar : public Node {
public:
    static constexpr double length = 180;

    StatusBar();

    /// From 0 (off) to 1 (full); anything beyond shows as the nearer end. NaN hides the bar.
    void show(double share);

private:
    class Stretch;

    QRectF ownBounds() const override;

    Stretch& mcFond;
    Stretch& mcStatusDisplay;
    std::optional<double> filled_;
};

} // namespace lumo
