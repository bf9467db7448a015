#include "pages/tiles/StatusBar.h"

#include "platform/Numbers.h"
#include "platform/Paths.h"

#include <algorithm>

namespace lumo {
namespace {

constexpr double trackThickness = 2;
constexpr double barThickness = 7;

} // namespace

StatusBar::StatusBar() : mcFond(addPart<Shape>("mcFond")), mcStatusDisplay(addPart<Shape>("mcStatusDisplay"))
{
    draw(share_);
}

void StatusBar::show(double share)
{
    setVisible(isNumber(share));
    share = std::clamp(numberOr(share, 0), 0.0, 1.0);
    if (std::exchange(share_, share) != share)
        draw(share);
}

void StatusBar::draw(double share)
{
    const double filled = share * length;
    // The faintest glimmer still shows as a dot.
    const double drawn = share > 0 ? std::max(filled, barThickness) : 0;
    mcStatusDisplay.setX(filled - length / 2);
    mcStatusDisplay.setPath(share > 0 ? capsule({-filled, -barThickness / 2, drawn, barThickness}) : QPainterPath());

    // The track starts where the bar ends, or it would show through the bar of a dimmed tile.
    const double start = std::max(0.0, drawn - trackThickness / 2);
    mcFond.setPath(share < 1 ? capsule({start - length / 2, -trackThickness / 2, length - start, trackThickness})
                             : QPainterPath());
}

} // namespace lumo
