#include "controls/sliders/faces/SlatShape.h"

#include "controls/sliders/Scale.h"

namespace lumo {

SlatType slatTypeOf(const QString& text)
{
    return text == u"Roller" ? SlatType::Roller : text == u"Sinus" ? SlatType::Sinus : SlatType::Standard;
}

double slatAngle(SlatType type, double percent)
{
    const SliderRange degrees{type == SlatType::Sinus ? 80.0 : 62.0, 0};
    return degrees.valueAt(percentRange.shareOf(percent));
}

QPainterPath slatProfile(SlatType type, double length)
{
    const double half = length / 2;
    const double bow = length / 10;
    QPainterPath profile;
    if (type == SlatType::Sinus) {
        profile.moveTo(0, -half);
        profile.cubicTo(-4.4 * bow, -half / 4, 4.4 * bow, half / 4, 0, half);
    } else {
        profile.moveTo(bow, -half);
        profile.quadTo(-bow, 0, bow, half);
    }
    return profile;
}

} // namespace lumo
