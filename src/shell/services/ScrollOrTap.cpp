#include "shell/services/ScrollOrTap.h"

#include <algorithm>

namespace lumo {
namespace {

constexpr double pixelsPerWheelStep = 10;

} // namespace

ScrollOrTap::ScrollOrTap(Node& content, double tapTravel, Qt::Orientation axis)
    : content_(content), tapTravel_(tapTravel), axis_(axis)
{
}

void ScrollOrTap::listenOn(Node& zone)
{
    zone.onPress = [this] { press(); };
    zone.onWheel = [this](double steps) { scrollTo(along(content_.position()) + steps * pixelsPerWheelStep); };
}

void ScrollOrTap::press()
{
    pressPoint_ = content_.pointer();
    if (!range_)
        return onTap(pressPoint_);

    fingerAtPress_ = finger();
    contentAtPress_ = along(content_.position());
    tapWindow_.restart();
    follow_.restart();
    release_ = Touch::onNextRelease([this](Release how) { release(how); });
}

void ScrollOrTap::cancel()
{
    tapWindow_.stop();
    follow_.stop();
    release_.reset();
}

void ScrollOrTap::scrollTo(double position)
{
    if (!range_)
        return;
    position = Globals.test_min_max(position, range_->min, range_->max);
    if (axis_ == Qt::Vertical)
        content_.setY(position);
    else
        content_.setX(position);
}

double ScrollOrTap::finger() const
{
    // Measured where the content is placed, so that it stays under the finger at any scale.
    return along(content_.transform().map(content_.pointer()));
}

void ScrollOrTap::follow()
{
    // Rounded to a thousandth: mapping there and back must not make a resting finger tremble.
    const double travel = std::round((finger() - fingerAtPress_) * 1000) / 1000;
    scrollTo(contentAtPress_ + travel);
    if (std::abs(travelOfContent ? along(content_.position()) - contentAtPress_ : travel) > tapTravel_)
        tapWindow_.stop();
}

void ScrollOrTap::release(Release release)
{
    // A flick can be over between two ticks.
    follow();
    const bool tap = tapWindow_.running() && !release.cancelled;
    cancel();
    if (tap)
        onTap(pressPoint_);
}

} // namespace lumo
