#include "controls/sliders/faces/BlindPicture.h"

#include "platform/Paths.h"

namespace lumo {
namespace {

constexpr double railHeight = 7;
constexpr double lathPitch = 10;

struct SlatMeasures {
    double pitch;
    double rim;
};

constexpr SlatMeasures measuresOf(SlatType type)
{
    return type == SlatType::Sinus ? SlatMeasures{17, 1.8} : SlatMeasures{13, 1.5};
}

/// What a turned profile sweeps when it is drawn out to this width.
QPainterPath sweep(const QPainterPath& profile, double width)
{
    QPainterPath face = profile.translated(-width / 2, 0);
    face.connectPath(profile.toReversed().translated(width / 2, 0));
    face.closeSubpath();
    // A wave that lies flat rises above and dips below its own two edges.
    const QRectF extent = profile.boundingRect();
    const double inner = width / 2 - extent.width() / 4;
    return face.united(roundedRect({-inner, extent.top(), 2 * inner, extent.height()}, 1));
}

} // namespace

BlindPicture::BlindPicture(SlatType type, QSizeF size) : type_(type), size_(size)
{
    if (type == SlatType::Roller)
        addLaths();
    else
        addSlats();
    add<Shape>(roundedRect(centredRect(size.width(), railHeight), 2.5));
}

/// Every other joint has a row of the slots through which a shutter lets the day in.
void BlindPicture::addLaths()
{
    setName("SlatRolo");
    const double width = size_.width() - 4;
    const QPainterPath solid = roundedRect({-width / 2, 0, width, lathPitch - 1}, 2);
    QPainterPath slotted = solid;
    for (const double x : {-34, -17, 0, 17, 34})
        slotted.addPath(capsule({x - 5, 1.6, 10, 1.6}));

    bool withSlots = false;
    for (double y = -railHeight / 2 - lathPitch; y > -size_.height() - lathPitch; y -= lathPitch) {
        // A shutter is solid: the view shows only through its joints and slots.
        add<Shape>(std::exchange(withSlots, !withSlots) ? slotted : solid).setY(y);
    }
}

void BlindPicture::addSlats()
{
    setName(type_ == SlatType::Sinus ? "SlatSinus" : "SlatStandard");
    const auto [pitch, rim] = measuresOf(type_);
    for (const double side : {-1, 1}) {
        const QRectF ladderCord(side * size_.width() * 0.29 - 0.5, -size_.height(), 1, size_.height());
        add<Shape>(ladderCord).setOpacity(0.7);
    }
    for (double y = -(railHeight + pitch) / 2; y > -size_.height() - pitch; y -= pitch) {
        Node& slat = add();
        slat.setY(y);
        slats_.push_back({slat.add<Shape>(), slat.add<Shape>(QPainterPath(), Stroke{rim})});
        slats_.back().face.setOpacity(0.7);
    }
}

void BlindPicture::turnSlats(double percent)
{
    const double angle = slatAngle(type_, percent);
    if (slats_.empty() || std::exchange(angle_, angle) == angle)
        return;

    // The blind is seen a little from the side, so the ends of the slats show how they are turned.
    constexpr double foreshortening = 0.55;
    const double length = measuresOf(type_).pitch - 1.6;
    const QTransform turn = QTransform().scale(foreshortening, 1).rotate(angle);
    const QPainterPath profile = turn.map(slatProfile(type_, length));
    const double width = size_.width() - length * foreshortening - 3;

    const QPainterPath face = sweep(profile, width);
    QPainterPath rim = profile.translated(-width / 2, 0);
    rim.connectPath(profile.toReversed().translated(width / 2, 0));
    if (type_ == SlatType::Sinus)
        rim.closeSubpath();
    for (const Slat& slat : slats_) {
        slat.face.setPath(face);
        slat.rim.setPath(rim);
    }
}

} // namespace lumo
