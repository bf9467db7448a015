/*
 * Joins one platform window to the display tree. Mouse, touch and wheel events arrive at the inner
 * window class, are mapped back through `view` into screen coordinates, and reach the nodes under
 * the finger; keys and composed text go to the focused field. In the other direction `damage`
 * gathers changed areas and asks the window for a repaint, which comes back to `paint` and goes on
 * to the renderer. `view` is the link between both ways, so whatever it depends on (fitted area,
 * orientation, lift, window size) needs a repaint when it changes.
 */
#include "platform/Screen.h"

#include "platform/EventLoop.h"
#include "platform/Renderer.h"
#include "platform/TextInput.h"

#include <QApplication>
#include <QInputMethod>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QtMath>

#include <algorithm>

namespace lumo {
namespace {

Screen* currentScreen = nullptr;

/// A notch of the wheel is 120 units of angle and three steps.
constexpr double wheelAnglePerStep = 40;

/// Past this many pieces waiting to be painted, a new one joins the piece that it makes grow least.
constexpr size_t mostPieces = 32;

qint64 areaOf(const QRect& rect)
{
    // Widened before multiplying, so that the product is not formed in `int`.
    return qint64(rect.width()) * rect.height();
}

Orientation orientationOf(Qt::ScreenOrientation orientation)
{
    switch (orientation) {
    case Qt::PortraitOrientation:
        return Orientation::upright;
    case Qt::InvertedPortraitOrientation:
        return Orientation::upsideDown;
    case Qt::InvertedLandscapeOrientation:
        return Orientation::rotatedLeft;
    // Plain landscape lands here, and so does a value that names no direction, such as
    // `PrimaryOrientation`.
    default:
        return Orientation::rotatedRight;
    }
}

int degreesOf(Orientation orientation)
{
    // Indexed by the enumerators in the order of their declaration: upright 0, upsideDown 180,
    // rotatedLeft 270, rotatedRight 90. Reordering them means reordering this table.
    constexpr std::array degrees{0, 180, 270, 90};
    return degrees.at(static_cast<size_t>(orientation));
}

} // namespace

/// Turns the platform's events into the screen's.
class Screen::Window : public QWidget {
public:
    explicit Window(Screen& screen) : screen_(screen)
    {
        setWindowTitle("Lumo5");
        // Qt does not clear the window before a paint, so `paint` has to fill the region itself,
        // with black where the tree leaves it bare.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_AcceptTouchEvents);
        setFocusPolicy(Qt::StrongFocus);
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            // `ApplicationInactive` is left out on purpose of the rule that losing the focus alone
            // does not count as background.
            suspended_ = state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden;
            reportActivation();
        });
        for (const auto change : {&QInputMethod::keyboardRectangleChanged, &QInputMethod::visibleChanged})
            connect(QGuiApplication::inputMethod(), change, this, [this] { keepFieldInSight(); });
        connect(this->screen(), &QScreen::orientationChanged, this, [this](Qt::ScreenOrientation orientation) {
            // In an ordinary window the picture does not follow the device.
            if (isFullScreen())
                screen_.deviceTurned(orientationOf(orientation));
        });
    }

    /// How far the picture is moved up, so that the soft keyboard does not cover the field that it types into.
    double lift() const { return lift_; }

    // Works out the lift afresh from where the field would be without one. Take a field from 500
    // to 540 and a keyboard whose top is at 480: half the field's height is kept free below it, so
    // the lift is 540 + 20 - 480 = 80 and the field ends at 460. The field's own top is the limit,
    // so that it is not pushed out of the window.
    void keepFieldInSight()
    {
        const QInputMethod& keyboard = *QGuiApplication::inputMethod();
        double lift = 0;
        if (const TextInput* input = screen_.focus();
            input && keyboard.isVisible() && !keyboard.keyboardRectangle().isEmpty()) {
            // `view` already contains the present lift, which is added back here. Without that
            // each call would build on the result of the last.
            const QRectF field = (input->screenTransform() * screen_.view()).mapRect(input->box()).translated(0, lift_);
            const double covered = field.bottom() + field.height() / 2 - keyboard.keyboardRectangle().top();
            lift = std::ceil(std::max(0.0, std::min(covered, field.top())));
        }
        if (std::exchange(lift_, lift) != lift)
            update();
    }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override
    {
        const TextInput* input = screen_.focus();
        const QVariant answer = input ? input->inputMethodQuery(query) : QVariant();
        // The cursor's rectangle is the one answer mapped to the window; the others pass through
        // as the field gives them.
        return query == Qt::ImCursorRectangle ? screen_.view().mapRect(answer.toRectF()) : answer;
    }

protected:
    bool event(QEvent* event) override
    {
        const EventScope scope;
        switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            touchEvent(static_cast<QTouchEvent&>(*event));
            return true;
        case QEvent::TouchCancel:
        case QEvent::WindowDeactivate:
        case QEvent::WindowBlocked:
            // With the finger forgotten, later updates of the same touch do nothing until a new
            // one begins.
            finger_.reset();
            screen_.release({.cancelled = true});
            break;
        case QEvent::Show:
        case QEvent::Hide:
            hidden_ = event->type() == QEvent::Hide;
            [[fallthrough]];
        case QEvent::WindowStateChange:
            reportActivation();
            break;
        default:
            break;
        }
        return QWidget::event(event);
    }

    void paintEvent(QPaintEvent* event) override { screen_.paint(event->region()); }

    void resizeEvent(QResizeEvent*) override
    {
        // Until the first frame the window's size defines the screen coordinates, whatever size
        // was asked for. Afterwards they stay as they are and `view` scales the picture instead.
        if (screen_.statistics_.frames > 0)
            return screen_.onResize();
        screen_.size_ = size();
        screen_.fittedArea_ = size();
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (isOwnMouse(*event) && event->button() == Qt::LeftButton)
            screen_.press(event->position());
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Movement with no button down is not passed on.
        if (isOwnMouse(*event) && Touch::isDown())
            screen_.move(event->position());
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!isOwnMouse(*event) || event->button() != Qt::LeftButton)
            return;
        // The gesture ends where the button came up, even if no move was reported for that point.
        screen_.move(event->position());
        screen_.release({});
    }

    void wheelEvent(QWheelEvent* event) override
    {
        screen_.wheel(event->position(), event->angleDelta().y() / wheelAnglePerStep);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (TextInput* input = screen_.focus(); input && input->shown()) {
            input->handleKey(*event);
            // The key may have changed the text or the cursor, which the input method keeps its
            // own idea of.
            QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
        }
    }

    void inputMethodEvent(QInputMethodEvent* event) override
    {
        if (TextInput* input = screen_.focus(); input && input->shown())
            input->handleInputMethod(*event);
    }

private:
    /// Not while a finger is down, and not the platform's echo of a touch.
    bool isOwnMouse(const QMouseEvent& event) const
    {
        return !finger_ && event.deviceType() != QInputDevice::DeviceType::TouchScreen;
    }

    // Follows the first finger of a touch and ignores the others. If that finger lifts while
    // others stay down, nothing more is reported until the next `TouchBegin`.
    void touchEvent(QTouchEvent& event)
    {
        event.accept();
        if (event.type() == QEvent::TouchBegin && !event.points().isEmpty()) {
            finger_ = event.points().first().id();
            screen_.press(event.points().first().position());
        } else if (const QEventPoint* point = finger_ ? event.pointById(*finger_) : nullptr) {
            screen_.move(point->position());
            if (point->state() == QEventPoint::Released) {
                finger_.reset();
                screen_.release({});
            }
        }
    }

    // Three separate causes feed one flag, so the app counts as in front only when none of them
    // holds.
    void reportActivation() { screen_.setInBackground(suspended_ || hidden_ || isMinimized()); }

    Screen& screen_;
    // The id of the touch point being followed; empty when there is none. While it is set, mouse
    // events are ignored.
    std::optional<int> finger_;
    bool suspended_ = false;
    bool hidden_ = false;
    double lift_ = 0;
};

Screen::Screen(QSize windowSize) : size_(windowSize), fittedArea_(windowSize)
{
    currentScreen = this;
    window_ = std::make_unique<Window>(*this);
    window_->resize(windowSize);
    root_->screen_ = this;
    // Both start alike, so `view` begins without a turn.
    device_ = accepted_ = orientationOf(window_->screen()->orientation());
}

// The order matters. The gesture is cancelled while the tree is whole. The callbacks are emptied
// before the window is hidden, because hiding it reports a move to the background, which would
// call `onDeactivate`. The tree loses its link to the screen before it is destroyed.
Screen::~Screen()
{
    release({.cancelled = true});
    onDeactivate = {};
    onResize = {};
    focus_ = nullptr;
    root_->screen_ = nullptr;
    window_->hide();
    root_.reset();
    currentScreen = nullptr;
}

Screen* Screen::current()
{
    return currentScreen;
}

void Screen::show()
{
    window_->show();
}

QWidget& Screen::widget() const
{
    return *window_;
}

QSizeF Screen::windowSize() const
{
    return window_->size();
}

void Screen::setFittedArea(std::optional<QSizeF> area)
{
    fittedArea_ = area;
    window_->update();
}

void Screen::setPerspective(double fieldOfViewDegrees, QPointF centre)
{
    // The focal length at which the distance from the left edge to the centre fills half the field
    // of view. With the centre at x = 640 and 90 degrees it is 640 / tan 45° = 640.
    perspective_ = {centre, centre.x() / std::tan(qDegreesToRadians(fieldOfViewDegrees) / 2)};
}

// Turns the fitted area, scales it evenly until it touches two sides of the window, and centres
// it. An area of 1280 × 800 in a window of 1920 × 1080 gets the scale min(1.5, 1.35) = 1.35 and is
// shifted right by 960 - 640 × 1.35 = 96, which leaves equal margins left and right.
QTransform Screen::view() const
{
    if (!fittedArea_ || fittedArea_->isEmpty())
        return QTransform::fromTranslate(0, -window_->lift());
    // Only the difference counts. With rotatedRight (90) accepted and the device upright (0), the
    // picture turns by 90 degrees. The turned area then lies partly at negative coordinates, which
    // centring by `area.center()` makes good.
    const QTransform turned = QTransform().rotate(degreesOf(accepted_) - degreesOf(device_));
    const QRectF area = turned.mapRect(QRectF({}, *fittedArea_));
    const QSizeF window = windowSize();
    const double scale = std::min(window.width() / area.width(), window.height() / area.height());
    const QPointF shift = QRectF({}, window).center() - area.center() * scale;
    return turned * QTransform::fromScale(scale, scale) *
           QTransform::fromTranslate(shift.x(), shift.y() - window_->lift());
}

void Screen::damage(const QRectF& area)
{
    // The margin is for antialiasing and for rectangles that were moved onto whole pixels.
    const QRectF inWindow = view().mapRect(area).adjusted(-2, -2, 2, 2) & QRectF(window_->rect());
    // The parts of an element tend to change together, and adding to the window's region is the dear step.
    const QRect pixels = inWindow.toAlignedRect();
    if (pixels.isEmpty() || lastDamage_.contains(pixels))
        return;
    lastDamage_ = pixels;
    // Qt clips a paint to its region, and a clip of many pieces makes every fill dearer than the pixels it spares: a
    // new page painted through the pieces of its tiles took 1.6 times as long as the whole window. So rectangles that
    // touch become one wherever that paints no more than the two, and the region is made of few rectangles.
    QRect piece = pixels;
    // A piece that has grown may touch rectangles it missed before, so the search starts again
    // after each merger. It ends because every round takes one rectangle out of the list.
    for (;;) {
        // `intersects` wants a shared pixel, so one pixel of reach lets neighbours count as
        // touching. Two squares of 10 × 10 side by side merge, since 200 is no more than 100 +
        // 100; two that meet at a corner would need 400 and stay apart.
        const QRect reach = piece.adjusted(-1, -1, 1, 1);
        auto other = std::ranges::find_if(waiting_, [&](const QRect& rect) {
            return rect.intersects(reach) && areaOf(rect | piece) <= areaOf(rect) + areaOf(piece);
        });
        // With the list full, one rectangle is taken in at any cost, so that the list never
        // exceeds `mostPieces` after the new piece is added.
        if (other == waiting_.end() && waiting_.size() >= mostPieces)
            other = std::ranges::min_element(waiting_, {},
                                             [&](const QRect& rect) { return areaOf(rect | piece) - areaOf(rect); });
        if (other == waiting_.end())
            break;
        piece |= *other;
        waiting_.erase(other);
    }
    waiting_.push_back(piece);
    window_->update(piece);
}

void Screen::paint(const QRegion& region)
{
    // Emptied before anything is drawn, or `damage` would take later changes for ones already
    // waiting.
    lastDamage_ = {};
    waiting_.clear();
    const double ratio = window_->devicePixelRatio();
    const QTransform toDevice = QTransform::fromScale(ratio, ratio);
    QRegion pixels;
    for (const QRect& rect : region) {
        // Rounded outwards, so that with a fractional ratio no pixel at an edge is left out.
        pixels += toDevice.mapRect(QRectF(rect)).toAlignedRect();
        statistics_.pixels += qint64(rect.width()) * rect.height();
    }

    QPainter painter(window_.get());
    if (fittedArea_) {
        const QRect picture = (view() * toDevice).mapRect(QRectF({}, *fittedArea_)).toRect();
        // The painter works in window units, so the margins round the picture are mapped back from
        // device pixels.
        for (const QRect& margin : pixels - picture)
            painter.fillRect(toDevice.inverted().mapRect(QRectF(margin)), Qt::black);
        pixels &= picture;
    }
    Renderer::render(painter, *root_, view() * toDevice, pixels, 0x000000);

    // From here on a resize no longer changes the screen coordinates. The timer lets
    // `onFirstShown` run after this paint instead of inside it.
    if (statistics_.frames++ == 0)
        firstShown_.start();
}

QImage Screen::snapshot() const
{
    const double ratio = window_->devicePixelRatio();
    // The length of the mapped unit vector is the scale whatever the turn: at 90 degrees `m11` is
    // 0 and `m12` holds it all. The image itself is drawn without turn, lift or margins. At scale
    // 1.35 and ratio 2, an area of 1280 × 800 gives 3456 × 2160 pixels.
    const double scale = std::hypot(view().m11(), view().m12()) * ratio;
    QImage image((fittedArea_.value_or(windowSize()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Renderer::render(painter, *root_, QTransform::fromScale(scale, scale), image.rect(), std::nullopt);
    return image;
}

// Innermost node first. The list is complete before any handler runs, and callers test each
// reference, because one handler may remove nodes that are still to come.
std::vector<NodeRef<>> Screen::nodesUnderFinger() const
{
    std::vector<NodeRef<>> nodes;
    if (fittedArea_ && !QRectF({}, *fittedArea_).contains(Touch::position()))
        return nodes;
    for (Node* node = root_->hitTest(Touch::position()); node; node = node->parent())
        nodes.emplace_back(node);
    return nodes;
}

void Screen::press(QPointF windowPoint)
{
    // A release that got lost must not leave the last gesture running.
    release({.cancelled = true});
    // The position has to be in place before `Touch::begin`, since the nodes are looked up by it.
    move(windowPoint);
    // A word that the soft keyboard is still composing belongs to the field before anybody reads it.
    if (focus())
        QGuiApplication::inputMethod()->commit();

    // A node that takes the focus during the press sets this through `setFocus`. If it is still
    // false afterwards, the press went elsewhere and the field loses the focus.
    focusClaimed_ = false;
    Touch::begin([this] {
        for (const NodeRef<>& node : nodesUnderFinger()) {
            if (node)
                node->onPress();
        }
    });
    if (!focusClaimed_)
        setFocus(nullptr);
}

void Screen::move(QPointF windowPoint)
{
    Touch::place(view().inverted().map(windowPoint));
}

void Screen::release(Release release)
{
    const EventScope scope;
    Touch::end(release);
}

void Screen::wheel(QPointF windowPoint, double steps)
{
    move(windowPoint);
    for (const NodeRef<>& node : nodesUnderFinger()) {
        if (node)
            node->onWheel(steps);
    }
}

TextInput* Screen::focus() const
{
    return focus_.get();
}

void Screen::setFocus(TextInput* input)
{
    TextInput* previous = focus();
    focusClaimed_ = input != nullptr;
    // The attribute remembers that a field was being served, even when `focus` no longer finds
    // one, so the keyboard is still put away then.
    if (!input && !window_->testAttribute(Qt::WA_InputMethodEnabled))
        return;

    focus_ = input;
    window_->setAttribute(Qt::WA_InputMethodEnabled, input != nullptr);
    QInputMethod* keyboard = QGuiApplication::inputMethod();
    // Comes after `focus_` is set, so that the queries which follow are answered by the new field.
    keyboard->reset();
    keyboard->update(Qt::ImQueryAll);
    keyboard->setVisible(input != nullptr);
    window_->keepFieldInSight();
    // Told last, when `focus` already gives the new answer. A field that gets the focus again is
    // not told that it lost it.
    if (previous && previous != input)
        previous->focusLost();
}

void Screen::setInBackground(bool background)
{
    // Hiding and suspending may both report the same change; only the first has an effect.
    if (std::exchange(inBackground_, background) == background)
        return;
    const EventScope scope;
    if (!background)
        return onActivate();
    release({.cancelled = true});
    onDeactivate();
}

void Screen::deviceTurned(Orientation orientation)
{
    // Recorded even when the app refuses the orientation, because `view` then needs the difference
    // to hold the picture still on the glass.
    device_ = orientation;
    if (!allowsOrientation || allowsOrientation(orientation))
        accepted_ = orientation;
    window_->update();
}

} // namespace lumo
