/*
 * Moves the rows behind a fixed mask by their y, which is 0 at the top and negative further down.
 */
#include "scenes/panel/ScrollList.h"

namespace lumo {

ScrollList::ScrollList(const QRectF& window, double tapTravel)
    : rows(addPart("rows")), windowHeight_(window.height()), gesture_(rows, tapTravel)
{
    const QRectF inside({}, window.size());
    setPosition(window.topLeft());
    rows.setMask(inside);
    gesture_.listenOn(addPart<Zone>("mcZn", inside));
    gesture_.onTap = [this](QPointF point) { onTap(point); };
}

void ScrollList::setExtent(double height)
{
    if (height > windowHeight_) {
        // With a window of 300 and rows reaching 500, y may run from -200 to 0.
        gesture_.setRange({{windowHeight_ - height, 0}});
        gesture_.scrollTo(rows.y());
    } else {
        gesture_.setRange({});
        rows.setY(0);
    }
}

void ScrollList::clear()
{
    gesture_.cancel();
    rows.removeChildren();
    setExtent(0);
}

void ScrollList::reveal(double top, double bottom)
{
    // The band is in view while y lies between these two bounds. In a window of 300, a band from
    // 320 to 360 needs y to be at most -60, so a list at its top moves by 60.
    gesture_.scrollTo(Globals.test_min_max(rows.y(), -top, windowHeight_ - bottom));
}

} // namespace lumo
