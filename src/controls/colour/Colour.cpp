/*
 * Converts between reported channels, a hue with separate brightness, and positions on a colour
 * wheel. lightOf() and Hue::lit() are rough inverses, as are wheelColour() and wheelPoint();
 * rounding keeps them from being exact.
 */
#include "controls/colour/Colour.h"

#include <QtMath>

#include <algorithm>

namespace lumo {
namespace {

constexpr double full = 255;
constexpr double sector = 60;

/// How strong a channel is in the pure colour of this angle, given the angle at which it shows alone.
double pureChannel(double angle, double ownAngle)
{
    // Distance goes the short way round the circle. A channel is full up to 60 degrees away and
    // gone at 120: at angle 30, red gives 255, green, 90 away, gives 128, and blue 0.
    const double apart = std::abs(angle - ownAngle);
    return roundHalfUp(std::clamp((2 * sector - std::min(apart, 360 - apart)) / sector, 0.0, 1.0) * full);
}

} // namespace

RGBValue Hue::lit(double brightness, double (*whole)(double)) const
{
    const auto percent = [=](int channel) { return whole(channel * brightness / full); };
    return {percent(_R), percent(_G), percent(_B), percent(_W)};
}

std::optional<ReportedLight> lightOf(const ControlStatus& status, bool withWhite)
{
    if (!isNumber(status._R) || !isNumber(status._G) || !isNumber(status._B))
        return std::nullopt;
    const double white = withWhite ? numberOr(status._W, 0) : 0;
    const double brightness = std::max({status._R, status._G, status._B, white});
    if (brightness <= 0)
        return ReportedLight{brightness, std::nullopt};
    // Reports of 50, 25 and 0 give brightness 50 and the hue 255, 127, 0; the lower bound turns a
    // negative channel into 0.
    const auto share = [=](double channel) { return std::max(truncateToInt(channel / brightness * full), 0); };
    return ReportedLight{brightness, Hue{share(status._R), share(status._G), share(status._B), share(white)}};
}

Rgb wheelColour(QPointF offset, double radius)
{
    // With x as first argument and y pointing down, the top yields 360, which is red, and the left
    // 90.
    const double angle = 180 + qRadiansToDegrees(std::atan2(offset.x(), offset.y()));
    const double paleness = std::max(1 - std::sqrt(QPointF::dotProduct(offset, offset)) / radius, 0.0);
    const auto channel = [=](double ownAngle) {
        const double pure = pureChannel(angle, ownAngle);
        return roundToInt(pure + (full - pure) * paleness);
    };
    return Hue{channel(0), channel(120), channel(240)}.rgb();
}

QPoint wheelPoint(const Hue& hue, double radius)
{
    const auto [least, most] = std::minmax({hue._R, hue._G, hue._B});
    if (least == most)
        return {};
    // How far the middle channel has turned the colour away from the strongest one.
    const auto turn = [&, least = least](int channel) { return (channel - least) / (full - least) * sector; };
    // turn() relies on the strongest channel being 255. Hue 255, 128, 0 turns by about 30 degrees,
    // and on a radius of 10 lands at (-5, -9), up and left.
    double angle = 0;
    if (most == hue._R)
        angle = least == hue._B ? turn(hue._G) : 360 - turn(hue._B);
    else if (most == hue._G)
        angle = least == hue._B ? 120 - turn(hue._R) : 120 + turn(hue._B);
    else
        angle = least == hue._R ? 240 - turn(hue._G) : 240 + turn(hue._R);

    const double distance = (1 - least / full) * radius;
    const double bearing = (angle / 180 - 1) * M_PI;
    return {roundToInt(std::sin(bearing) * distance), roundToInt(std::cos(bearing) * distance)};
}

} // namespace lumo
