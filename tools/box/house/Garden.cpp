/*
 * Paints a view of the villa's garden for a given size, gaze and time. paintGarden() first fits
 * the gaze into the garden, then sets up the painter so that Scene can draw in garden units
 * throughout. Scene derives all movement and the darkness from the time of day and keeps nothing
 * between pictures, so the same moment gives the same picture.
 */
#include "box/house/Garden.h"

#include "platform/Paths.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace lumo::box {
namespace {

constexpr QRectF garden(0, 0, 3200, 1200);
constexpr double shore = 600;
constexpr double lawn = 700;

class Scene {
public:
    // The cosine peaks at 1:00. Doubled, lifted by 0.35 and cut to 0 to 1, it gives full night
    // from about 20:16 to 5:44 and full day from about 7:40 to 18:20, with dusk and dawn between.
    Scene(QPainter& painter, const QDateTime& now)
        : painter_(painter), seconds_(now.time().msecsSinceStartOfDay() / 1000.0),
          night_(std::clamp(0.35 + 2 * std::cos(2 * std::numbers::pi * (seconds_ / 3600 - 1) / 24), 0.0, 1.0))
    {
    }

    void paint()
    {
        // Painted from back to front, because later shapes cover earlier ones.
        sky();
        lake();
        grounds();
        for (const double x : {130, 980, 1130, 2080, 2960, 3110})
            tree({x, 790 + 30 * std::sin(x)}, 1.1 + 0.25 * std::cos(x));
        villa();
        garage();
        pool();
        street();
    }

private:
    /// A colour of the day, as it looks at this hour.
    QColor lit(QRgb day) const
    {
        // Night moves each channel at most 55 percent towards a dark blue, so shapes stay visible:
        // a red of 200 becomes 100 at full night.
        const auto blend = [this](int own, int moonlight) { return qRound(own + (moonlight - own) * 0.55 * night_); };
        return {blend(qRed(day), 18), blend(qGreen(day), 28), blend(qBlue(day), 66)};
    }

    void fill(const QPainterPath& path, QRgb colour) { painter_.fillPath(path, lit(colour)); }
    void fill(const QRectF& rect, QRgb colour) { painter_.fillRect(rect, lit(colour)); }

    void fade(const QRectF& rect, QRgb top, QRgb bottom)
    {
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setStops({{0, lit(top)}, {1, lit(bottom)}});
        painter_.fillRect(rect, gradient);
    }

    /// The x of something that crosses the garden again and again.
    double travelling(double start, double speed) const
    {
        // Runs from -300 to 3500, so that a thing is wholly outside the garden when it jumps back
        // to the left.
        return std::fmod(start + speed * seconds_, garden.width() + 600) - 300;
    }

    void ridge(double height, double swell, double phase, QRgb colour)
    {
        // The two lower corners come first, right then left, so that the skyline running from left
        // to right closes the shape.
        QList<QPointF> points{{garden.right(), shore}, {0, shore}};
        for (double x = 0; x <= garden.right(); x += 20)
            points << QPointF(x, height + swell * (std::sin(x / 260 + phase) + 0.45 * std::sin(x / 97 + 3 * phase)));
        fill(polygon(points), colour);
    }

    void sky()
    {
        fade({0, 0, garden.width(), shore}, 0x6FB1E4, 0xE3F1F7);
        // Sun and moon shine by themselves, so their colour bypasses lit().
        painter_.fillPath(circle({2050, 250}, 52), night_ > 0.5 ? QColor(0xE8ECF4) : QColor(0xFFF1B8));
        for (int n = 0; n < 8; ++n) {
            const QPointF at(travelling(n * 490, 5 + n % 3 * 2), 130 + n * 73 % 210);
            fill(capsule({at.x() - 110, at.y(), 220, 46}), 0xFFFFFF);
            fill(circle(at + QPointF(-30, 4), 40), 0xFFFFFF);
            fill(circle(at + QPointF(32, 10), 30), 0xFFFFFF);
        }
        ridge(440, 48, 0.6, 0xA5BDD3);
        ridge(530, 28, 2.4, 0x84A9A5);
    }

    void lake()
    {
        // Overlaps sky and lawn by one unit each, so that no seam shows between them when the
        // edges are scaled and smoothed.
        fade({0, shore - 1, garden.width(), lawn - shore + 2}, 0xA9D3E6, 0x6FAFD2);
        for (const double start : {0, 1300, 2500}) {
            const QPointF at(travelling(start, 9), 650);
            fill(polygon({at + QPointF(-34, 0), at + QPointF(38, 0), at + QPointF(24, 12), at + QPointF(-26, 12)}),
                 0xB5533C);
            fill(polygon({at + QPointF(2, -4), at + QPointF(2, -84), at + QPointF(-32, -4)}), 0xFFFFFF);
            fill(polygon({at + QPointF(7, -4), at + QPointF(7, -66), at + QPointF(34, -4)}), 0xF3E9D8);
        }
    }

    void grounds()
    {
        fade({0, lawn, garden.width(), garden.height() - lawn}, 0x9CC77A, 0x5F9E58);
        fill(polygon({{1555, 860}, {1645, 860}, {1700, 1090}, {1500, 1090}}), 0xE2D6C0);
        fill(polygon({{400, 860}, {700, 860}, {760, 1090}, {340, 1090}}), 0xCFC8BC);
        for (int n = 0; n < 90; ++n) {
            // Spreads the flowers between 800 and 3179 in a fixed pattern; those within 110 of
            // 1600 would crowd the path and are left out.
            const QPointF at(800 + n * 263 % 2380, 975 + n * 37 % 50);
            if (std::abs(at.x() - 1600) > 110)
                fill(circle(at, 5), n % 3 ? 0xF7E9A0 : 0xE98FA2);
        }
    }

    void tree(QPointF foot, double size)
    {
        // The place of the tree shifts the phase, so that neighbours don't sway in step. The trunk
        // stands still.
        const double sway = 3 * std::sin(seconds_ * 1.3 + foot.x());
        fill(QRectF(foot.x() - 8 * size, foot.y() - 90 * size, 16 * size, 90 * size), 0x7A5B43);
        fill(circle(foot + QPointF(sway - 38, -112) * size, 50 * size), 0x3F7F4F);
        fill(circle(foot + QPointF(sway + 40, -116) * size, 48 * size), 0x478A54);
        fill(circle(foot + QPointF(sway, -160) * size, 60 * size), 0x559A5C);
    }

    void window(const QRectF& pane)
    {
        fill(pane.adjusted(-5, -5, 5, 5), 0x4A5568);
        painter_.fillRect(pane, night_ > 0.5 ? QColor(0xFFD98A) : lit(0xB9DCEE));
        fill(QRectF(pane.center().x() - 2, pane.top(), 4, pane.height()), 0x4A5568);
    }

    void villa()
    {
        fill(QRectF(1760, 420, 44, 100), 0x9A8F88);
        fill(QRectF(1300, 560, 600, 300), 0xF7F1E6);
        fill(polygon({{1260, 570}, {1390, 440}, {1810, 440}, {1940, 570}}), 0xB5604A);
        fill(QRectF(1300, 570, 600, 12), 0xDDD3C3);
        for (const double x : {1350, 1555, 1760})
            window({x, 610, 90, 74});
        for (const double x : {1350, 1720})
            window({x, 738, 130, 90});
        fill(roundedRect({1562, 734, 76, 126}, 5), 0x384862);
        fill(circle({1624, 802}, 4), 0xE8C56A);
        fill(QRectF(1544, 720, 112, 10), 0xB5604A);
        for (const double x : {1300, 1352, 1510, 1690, 1850, 1902})
            fill(circle({x, 854}, 26), 0x4C8F55);
    }

    void garage()
    {
        fill(QRectF(370, 690, 360, 170), 0xEFE7D8);
        fill(polygon({{340, 696}, {550, 600}, {760, 696}}), 0xB5604A);
        for (int slat = 0; slat < 6; ++slat)
            fill(QRectF(410, 730 + 22 * slat, 280, 20), 0x7F8DA3);
    }

    void pool()
    {
        fill(polygon({{2260, 800}, {2800, 800}, {2890, 950}, {2170, 950}}), 0xEADFCB);
        fill(polygon({{2290, 822}, {2680, 822}, {2730, 928}, {2230, 928}}), 0x55BBDD);
        // 836.0 makes the sum a double, since braces refuse to narrow an int variable to the
        // rectangle's qreal.
        for (int n = 0; n < 9; ++n)
            fill(capsule({2310 + n * 97 % 310 + 10 * std::sin(seconds_ * 1.5 + n), 836.0 + 10 * n, 46, 3}), 0xBDE8F5);
        fill(circle({2480 + 90 * std::sin(seconds_ / 6), 868 + 2 * std::sin(seconds_ * 2)}, 15), 0xEE6F5A);
        fill(QRectF(2782, 730, 5, 150), 0x6E6C6B);
        fill(polygon({{2700, 756}, {2784, 708}, {2868, 756}}), 0xF2B84B);
    }

    void street()
    {
        for (double x = 6; x < garden.right(); x += 26) {
            // x is the left edge of a picket, so the gaps for path and drive centre on 1594 and
            // 544, 6 short of their middles at 1600 and 550.
            if (std::abs(x - 1594) > 110 && std::abs(x - 544) > 215)
                fill(roundedRect({x, 1036, 13, 56}, 5), 0xFAF7F0);
        }
        fill(QRectF(0, 1088, garden.width(), 16), 0xD1CECD);
        fill(QRectF(0, 1103, garden.width(), 97), 0x6B7078);
        const QPointF car(travelling(0, 190), 1130);
        fill(roundedRect({car.x() - 66, car.y() - 62, 122, 60}, 26), 0xC8483C);
        fill(roundedRect({car.x() - 52, car.y() - 53, 94, 34}, 16), 0xCDE6F2);
        fill(roundedRect({car.x() - 105, car.y() - 26, 210, 46}, 18), 0xC8483C);
        for (const double axle : {-60, 60}) {
            fill(circle(car + QPointF(axle, 20), 21), 0x25282D);
            fill(circle(car + QPointF(axle, 20), 9), 0xC9CCD1);
        }
    }

    QPainter& painter_;
    // Must stay declared before night_, whose initialiser reads it.
    double seconds_;
    /// From 0 by day to 1 at night.
    double night_;
};

} // namespace

Gaze Gaze::heldInside(QSize picture) const
{
    const double proportions = double(picture.width()) / picture.height();
    // Both sides of the garden limit the width: a picture twice as wide as high can take in 2400,
    // because the height of 1200 allows no more.
    const double held = std::clamp(width, 300.0, std::floor(std::min(garden.width(), garden.height() * proportions)));
    const QPointF reach(held / 2, held / proportions / 2);
    // Rounding can lift the vertical reach a hair above half the height and so cross the limits,
    // which std::clamp doesn't allow; max and min do.
    return {{std::clamp(centre.x(), reach.x(), garden.width() - reach.x()),
             std::max(reach.y(), std::min(centre.y(), garden.height() - reach.y()))},
            held};
}

QImage paintGarden(QSize size, const Gaze& gaze, const QDateTime& now)
{
    const Gaze held = gaze.heldInside(size);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // These steps act on points in reverse: the gaze's centre goes to the origin, all is scaled,
    // then moved to the middle of the picture. With 640 pixels for 1600 units, one unit takes 0.4
    // pixels.
    painter.translate(size.width() / 2.0, size.height() / 2.0);
    painter.scale(size.width() / held.width, size.width() / held.width);
    painter.translate(-held.centre);
    Scene(painter, now).paint();
    painter.end();
    return picture;
}

} // namespace lumo::box
