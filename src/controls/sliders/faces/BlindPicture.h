#pragma once

#include "controls/sliders/faces/SlatShape.h"
#include "platform/Shape.h"

namespace lumo {

/// A blind at its full length, hanging above its origin, which is the middle of the bottom rail. It is drawn for one
/// flat tint, with opacities for light and shade.
class BlindPicture : public Node {
public:
    BlindPicture(SlatType type, QSizeF size);

    /// A roller shutter has nothing to turn.
    void turnSlats(double percent);

    /// In degrees; nothing before the first turn.
    std::optional<double> angle() const { return angle_; }

private:
    /// A slat seen from the room: the side that catches the light, and the rim in the shade.
    struct Slat {
        Shape& face;
        Shape& rim;
    };

    void addLaths();
    void addSlats();

    SlatType type_;
    QSizeF size_;
    std::vector<Slat> slats_;
    std::optional<double> angle_;
};

} // namespace lumo
