#include "pages/tiles/StatusBar.h"

#include "platform/Numbers.h"
#include "platform/Paths.h"

#include <QPainter>

#include <algorithm>

namespace lumo {
namespace {

constexpr double trackThickness = 2;
constexpr double barThickness = 7;

} // namespace

/// A line with round ends. Its outline is made when it is painted, which in a burst of reports is seldom.
class StatusBar::Stretch : public Node {
public:
    explicit Stretch(double thickness) : thickness_(thickness) {}

    void span(double left, double width) { change(rect_, {left, -thickness_ / 2, width, thickness_}); }

private:
    QRectF ownBounds() const override { return rect_.isEmpty() ? QRectF() : rect_; }
    void paint(QPainter& painter, const Ink& ink) const override { painter.fillPath(capsule(rect_), ink.apply(0)); }

    double thickness_;
    QRectF rect_;
};

StatusBar::StatusBar()
    : mcFond(addPart<Stretch>("mcFond", trackThickness)),
      mcStatusDisplay(addPart<Stretch>("mcStatusDisplay", barThickness))
{
}

void StatusBar::show(double share)
{
    setVisible(isNumber(share));
    const double filled = std::clamp(numberOr(share, 0), 0.0, 1.0) * length;
    if (!change(filled_, filled))
        return;

    // The faintest glimmer still shows as a dot.
    const double drawn = filled > 0 ? std::max(filled, barThickness) : 0;
    mcStatusDisplay.span(0, 0);
    mcStatusDisplay.setX(filled - length / 2);
    mcStatusDisplay.span(-filled, drawn);

    // The track starts where the bar ends, or it would show through the bar of a dimmed tile.
    const double start = filled < length ? std::max(0.0, drawn - trackThickness / 2) : length;
    mcFond.span(start - length / 2, length - start);
}

QRectF StatusBar::ownBounds() const
{
    return centredRect(length, barThickness);
}

} // namespace lumo
