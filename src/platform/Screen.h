#pragma once

#include "platform/Clock.h"
#include "platform/TextInput.h"
#include "platform/Touch.h"

#include <QImage>

class QWidget;

namespace lumo {

/// How a tablet is held. Upright is its default orientation; the two rotated ones are landscape.
enum class Orientation { upright, upsideDown, rotatedLeft, rotatedRight };

/// The app's window, with the display tree in it. There is one at a time.
///
/// Screen coordinates are those of the window as it was first shown; when it is resized later, the picture is scaled
/// to fit.
class Screen {
public:
    /// Full screen where the platform shows windows so, otherwise a window of this size.
    explicit Screen(QSize windowSize = {1280, 800});
    ~Screen();

    static Screen* current();

    void show();
    Node& root() { return *root_; }

    /// The window as first shown.
    QSizeF size() const { return size_; }
    QSizeF windowSize() const;
    /// The area from the origin that is scaled to fit the window. With none, a unit of the root is a window's pixel.
    void setFittedArea(std::optional<QSizeF> area);

    struct Perspective {
        QPointF centre;
        double focalLength = 0; ///< 0 projects in parallel.
    };
    const Perspective& perspective() const { return perspective_; }
    void setPerspective(double fieldOfViewDegrees, QPointF centre);

    /// The whole screen, transparent where nothing is drawn.
    QImage snapshot() const;

    /// Called once, after the first frame.
    CallbackSlot<> onFirstShown;
    CallbackSlot<> onResize;
    /// Hidden, minimised or suspended is the background; merely losing the focus is not.
    CallbackSlot<> onDeactivate;
    CallbackSlot<> onActivate;
    /// Asked before the picture follows the device. Where it says no, the picture stays as it lies on the glass.
    std::function<bool(Orientation)> allowsOrientation;

    // For tests and measurements.

    struct Statistics {
        qint64 frames = 0;
        qint64 pixels = 0;
    };
    /// All that has been painted so far.
    const Statistics& statistics() const { return statistics_; }
    QWidget& widget() const;
    /// From screen coordinates to the window's.
    QTransform view() const;
    TextInput* focus() const;
    Orientation orientation() const { return accepted_; }
    /// What the platform calls when the device has been turned.
    void deviceTurned(Orientation orientation);

private:
    friend class Node;
    friend class TextInput;
    class Window;

    void damage(const QRectF& area);
    void paint(const QRegion& region);
    void press(QPointF windowPoint);
    void move(QPointF windowPoint);
    void release(Release release);
    void wheel(QPointF windowPoint, double steps);
    /// The node under the finger, and its ancestors.
    std::vector<NodeRef<>> nodesUnderFinger() const;
    void setFocus(TextInput* input);
    void setInBackground(bool background);

    std::unique_ptr<Window> window_;
    std::unique_ptr<Node> root_ = std::make_unique<Node>();
    QSizeF size_;
    std::optional<QSizeF> fittedArea_;
    Perspective perspective_;
    Statistics statistics_;
    /// Waits to be painted.
    QRect lastDamage_;
    /// What the window has been asked to repaint since its last paint, in few rectangles.
    std::vector<QRect> waiting_;
    Timer firstShown_{0, [this] { onFirstShown(); }, Timer::Once};

    NodeRef<TextInput> focus_;
    bool focusClaimed_ = false;
    bool inBackground_ = false;
    Orientation device_ = Orientation::rotatedRight;
    Orientation accepted_ = Orientation::rotatedRight;
};

} // namespace lumo
