/*
 * Draws the instruments from filled and stroked paths, with shade made by opacity alone, so that a
 * part can take a single colour. Small helpers supply fills, strokes, rays and drops, and the
 * public functions place them around the part's origin. Radii, the bulb's height and
 * thermometerY() are shared between drawings, so that parts laid over each other meet.
 */
#include "monitoring/tiles/Instruments.h"

#include "shell/services/Drawing.h"

namespace lumo::Instruments {
namespace {

constexpr double wash = 0.12;
constexpr double faint = 0.3;
constexpr double medium = 0.55;

constexpr double cardRadius = 56;
constexpr double skyRadius = 98;
constexpr double bulbY = 54;

void fill(Node& part, const QPainterPath& path, double strength = 1)
{
    part.add<Shape>(path).setOpacity(strength);
}

void stroke(Node& part, const QPainterPath& path, double width, double strength = 1)
{
    part.add<Shape>(path, Stroke{width}).setOpacity(strength);
}

void letter(Node& part, const QString& text, QPointF centre, int size)
{
    const QRectF box = centredRect(3 * size, 1.5 * size).translated(centre);
    part.add<Text>(box, TextStyle{size, Weight::semiBold, Align::centre}, text);
}

/// Degrees run clockwise from twelve o'clock.
QPointF polar(double radius, double degrees)
{
    // Starts at the top, as y grows downwards: 90 degrees gives (radius, 0), on the right.
    return QTransform().rotate(degrees).map(QPointF(0, -radius));
}

/// Strokes that point away from the origin.
QPainterPath spokes(double inner, double outer, int step, int first = 0, int last = 359)
{
    QPainterPath path;
    // `last` is included, so the default stops at 359, or the ray at 360 would lie on the one at
    // 0.
    for (int degrees = first; degrees <= last; degrees += step)
        path.addPath(polyline({polar(inner, degrees), polar(outer, degrees)}));
    return path;
}

void sun(Node& part, QPointF centre, double radius)
{
    fill(part, circle(centre, radius));
    stroke(part, spokes(1.5 * radius, 1.95 * radius, 45).translated(centre), radius / 3.6);
}

QPainterPath drop(QPointF centre)
{
    QPainterPath path({0, -9});
    path.cubicTo(2, -5, 4.5, -2.5, 4.5, 0.5);
    // A negative sweep runs clockwise, from the right side round the bottom to the left.
    path.arcTo(QRectF(-4.5, -4, 9, 9), 0, -180);
    path.cubicTo(-4.5, -2.5, -2, -5, 0, -9);
    return path.translated(centre);
}

} // namespace

Node& drawCompassCard(Node& part)
{
    fill(part, circle({}, cardRadius), wash);
    stroke(part, spokes(cardRadius - 7, cardRadius - 4, 10), 1, medium);
    stroke(part, spokes(cardRadius - 11, cardRadius - 4, 90), 2);
    letter(part, "N", {0, -cardRadius - 9}, Look::tinyText);
    return part;
}

Node& drawHousePlan(Node& part)
{
    fill(part, polygon({{-15, -10}, {15, -10}, {7, 0}, {-7, 0}}));
    fill(part, polygon({{-15, -10}, {-7, 0}, {-15, 10}}), medium);
    fill(part, polygon({{15, -10}, {7, 0}, {15, 10}}), medium);
    fill(part, polygon({{-7, 0}, {7, 0}, {15, 10}, {-15, 10}}), faint);
    fill(part, polygon({{-4, -13}, {0, -18}, {4, -13}}));
    return part;
}

Node& drawBearing(Node& part)
{
    // Inside the ring of radius 56, so a turn of the part about its origin carries the sun round
    // the card.
    sun(part, {0, -33}, 6.2);
    return part;
}

Node& drawVane(Node& part)
{
    // The tip is at the bottom, since the wind blows away from where it comes from.
    fill(part, polygon({{0, 40}, {-19, -31}, {0, -18}}));
    fill(part, polygon({{0, 40}, {19, -31}, {0, -18}}), medium);
    return part;
}

Node& drawWindsock(Node& part)
{
    stroke(part, polyline({{-42, -50}, {-42, 52}}), 4);
    stroke(part, polyline({{-54, 52}, {-30, 52}}), 4);
    stroke(part, polyline({{-26, -47}, {-42, -28}, {-26, -9}}), 1.2);
    constexpr int bands = 5;
    // The sock tapers and sags: at band 0 its half height is 19, at band 5 it is 8 and the axis
    // has dropped by 12.5.
    const auto edge = [](double band, double side) {
        return QPointF(-26 + 15 * band, -28 + 0.5 * band * band + side * (19 - 2.2 * band));
    };
    for (int band = 0; band < bands; ++band)
        fill(part, polygon({edge(band, -1), edge(band + 1, -1), edge(band + 1, 1), edge(band, 1)}),
             band % 2 ? faint : 1);
    stroke(part, polyline({{-22, 16}, {26, 16}}), 2.5, faint);
    stroke(part, polyline({{-8, 28}, {44, 28}}), 2.5, faint);
    return part;
}

Node& drawQuadrant(Node& part)
{
    QPainterPath sky = arc({}, skyRadius, 0, 90);
    sky.lineTo(0, 0);
    fill(part, sky, wash);
    stroke(part, spokes(skyRadius - 7, skyRadius - 4, 5, 5, 85), 1, medium);
    stroke(part, spokes(skyRadius - 11, skyRadius - 4, 30, 30, 60), 2);
    stroke(part, polyline({{-8, 0}, {skyRadius + 6, 0}}), 2);
    fill(part, circle({}, 4));
    return part;
}

Node& drawSunbeam(Node& part)
{
    stroke(part, polyline({{0, 0}, {48, 0}}), 1.6);
    // The rays reach 15.6 from the sun's centre, so they begin at 69 - 15.6 = 53.4, clear of the
    // beam's end at 48.
    sun(part, {69, 0}, 8);
    return part;
}

Node& drawSun(Node& part)
{
    fill(part, circle({}, 42), wash);
    sun(part, {}, 16.5);
    return part;
}

Node& drawBrightnessScale(Node& part)
{
    constexpr int bars = 11;
    for (int bar = 0; bar < bars; ++bar) {
        // Bar 0 is centred on -40 and bar 10 on 40; heights grow from 3 to 14 and strengths from
        // 0.25 to 0.75.
        const double height = 3 + 1.1 * bar;
        fill(part, roundedRect({-42.5 + 8.0 * bar, -height, 5, height}, 1), 0.25 + 0.05 * bar);
    }
    for (const double x : {52, 60, 68})
        fill(part, circle({x, -1.5}, 1), medium);
    fill(part, roundedRect({77.5, -17, 5, 17}, 1));
    return part;
}

Node& drawBrightnessPointer(Node& part)
{
    fill(part, polygon({{0, 2}, {5, 9}, {-5, 9}}));
    return part;
}

double thermometerY(double degrees)
{
    // 70 degrees take 105 units, so 1.5 each: 20 degrees gives 38 - 67.5 = -29.5. Anything beyond
    // the ends stays at the end.
    return std::clamp(38 - (degrees + 25) * 105 / 70, -67.0, 38.0);
}

Node& drawThermometer(Node& part)
{
    // The bulb is left open by 70 degrees; at radius 14 the gap's ends are 8 from the axis, the
    // half width of the tube.
    QPainterPath glass = arc({0, bulbY}, 14, 35, 290);
    glass.connectPath(arc({0, -68}, 8, 270, 180));
    glass.closeSubpath();
    fill(part, glass, wash);
    stroke(part, glass, 1.6);
    fill(part, circle({0, bulbY}, 9.5));
    for (int degrees = -25; degrees <= 45; degrees += 5) {
        const double y = thermometerY(degrees);
        // True for -20, 0, 20 and 40.
        const bool named = degrees % 20 == 0;
        stroke(part, polyline({{-12, y}, {named ? -20.0 : -16.0, y}}), named ? 1.4 : 1, named ? 1 : medium);
        if (named)
            part.add<Text>(QRectF(-50, y - 8, 26, 16), TextStyle{11, Weight::medium, Align::right},
                           QString::number(degrees));
    }
    return part;
}

QRectF thermometerColumn(double top)
{
    // Ends in the bulb's centre, so even the shortest column, from 38, joins the bulb.
    return {QPointF(-3.5, top), QPointF(3.5, bulbY)};
}

Node& drawThermometerPointer(Node& part)
{
    fill(part, polygon({{12, 0}, {21, -5.5}, {21, 5.5}}));
    return part;
}

Node& drawCloud(Node& part)
{
    QPainterPath cloud({-28, 6});
    cloud.cubicTo(-52, 6, -53, -27, -29, -29);
    cloud.cubicTo(-27, -58, 13, -63, 21, -35);
    cloud.cubicTo(52, -38, 56, 6, 26, 6);
    cloud.closeSubpath();
    fill(part, cloud, wash);
    stroke(part, cloud, 3);
    return part;
}

Node& drawDrops(Node& part)
{
    for (const QPointF centre : {QPointF(-22, 26), {0, 26}, {22, 26}, {-11, 45}, {11, 45}})
        fill(part, drop(centre));
    return part;
}

Node& drawDryMark(Node& part)
{
    // Crosses the field of the drops, which reaches from 17 to 50 as well.
    stroke(part, polyline({{-24, 50}, {24, 17}}), 3);
    return part;
}

Node& drawMeterDial(Node& part)
{
    fill(part, circle({}, 62), wash);
    // Leaves 100 degrees open at the bottom.
    stroke(part, spokes(52, 57, 10, -130, 130), 1.2, medium);
    return part;
}

Node& drawTrendArrow(Node& part)
{
    fill(part, circle({}, 18), wash);
    QPainterPath arrow = polyline({{-7, 7}, {7, -7}});
    arrow.addPath(polyline({{-3, -7}, {7, -7}, {7, 3}}));
    stroke(part, arrow, 2.8);
    return part;
}

} // namespace lumo::Instruments
