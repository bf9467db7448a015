#pragma once

#include "platform/Clock.h"
#include "platform/Node.h"
#include "platform/Touch.h"
#include "shell/services/Globals.h"

namespace lumo {

/// The gesture of every list. Where the content fits, a press is a tap at once. Where it scrolls, it follows the
/// finger and the wheel, and a tap is a release that comes soon enough and near enough.
class ScrollOrTap {
public:
    /// The positions that the content may take along its axis.
    struct Range {
        double min;
        double max;
    };

    /// `tapTravel` is how far the finger may go, in the coordinates that the content is placed in.
    explicit ScrollOrTap(Node& content, double tapTravel = Globals.dx_Move, Qt::Orientation axis = Qt::Vertical);

    /// Called with the point of the press, in the content's coordinates.
    CallbackSlot<QPointF> onTap;
    /// Measures `tapTravel` on the content instead, which stops at the ends of its range.
    bool travelOfContent = false;

    /// Takes the presses and the wheel of this node.
    void listenOn(Node& zone);
    /// For an owner that gets the press itself.
    void press();
    /// Forgets the gesture under way; the content has been replaced.
    void cancel();

    /// None: the content does not scroll.
    void setRange(std::optional<Range> range) { range_ = range; }
    bool scrolls() const { return range_.has_value(); }
    /// Moves the content, within its range.
    void scrollTo(double position);

private:
    double along(QPointF point) const { return axis_ == Qt::Vertical ? point.y() : point.x(); }
    double finger() const;
    void follow();
    void release(Release release);

    Node& content_;
    double tapTravel_;
    Qt::Orientation axis_;
    std::optional<Range> range_;

    QPointF pressPoint_;
    double fingerAtPress_ = 0;
    double contentAtPress_ = 0;
    /// Runs for as long as the press can still become a tap.
    Timer tapWindow_{Globals.dt_Click, [] {}, Timer::Once};
    Timer follow_{Globals.dt_Move, [this] { follow(); }};
    Subscription release_;
};

} // namespace lumo
