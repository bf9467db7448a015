/*
 * Supplies the simulated user: it finds nodes in the visible tree, reads pixels from the window
 * and sends input events. Searches share one walk in drawing order, and those for the topmost
 * match go through it backwards. Mouse input passes through one sender that keeps the finger's
 * position and whether it is down. Each input verb settles the app before it returns, and the
 * whole gestures add the passing of time on top.
 */
#include "support/Driver.h"

#include "platform/EventLoop.h"
#include "platform/Numbers.h"

#include <QBackingStore>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

namespace lumo {
namespace {

// Lists a parent before its children and skips everything below an invisible node.
void collectVisible(Node& node, std::vector<Node*>& nodes)
{
    if (!node.visible())
        return;
    nodes.push_back(&node);
    for (const auto& child : node.children())
        collectVisible(*child, nodes);
}

// One fully transparent ancestor is enough, since opacity carries down the tree.
bool transparent(const Node& node)
{
    return node.opacity() <= 0 || (node.parent() && transparent(*node.parent()));
}

} // namespace

Driver::Driver(QSize screenSize)
{
    openNewScreen(screenSize);
}

Driver::~Driver()
{
    // A finger still down is lifted while the screen exists, so that the press does not outlive
    // this driver.
    if (down_)
        sendMouse(QEvent::MouseButtonRelease);
}

void Driver::openNewScreen(QSize screenSize)
{
    if (screen_) {
        // The order matters: the release needs the old window, and the shared state is reset only
        // when nothing on the old screen can use it any more.
        release();
        screen_.reset();
        resetSharedState();
    }
    screen_ = std::make_unique<Screen>(screenSize);
    screen_->show();
}

std::vector<Node*> Driver::shownNodes(Node* within)
{
    std::vector<Node*> nodes;
    if (Node& top = within ? *within : screen().root(); top.shown())
        collectVisible(top, nodes);
    return nodes;
}

std::vector<Text*> Driver::readableTexts(Node* within)
{
    auto found = all<Text>(within);
    std::erase_if(found, [](const Text* text) { return text->text().isEmpty() || transparent(*text); });
    return found;
}

Node& Driver::find(std::string_view path, Node* within)
{
    const auto nodes = shownNodes(within);
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (Node* part = (*node)->part(path); part && part->shown())
            return *part;
    }
    throw DriverError(QString("Nothing named %1 is shown").arg(QString::fromStdString(std::string(path))));
}

Text& Driver::text(const QString& shown, Node* within)
{
    const auto candidates = readableTexts(within);
    for (auto text = candidates.rbegin(); text != candidates.rend(); ++text) {
        if ((*text)->shownText() == shown)
            return **text;
    }
    throw DriverError(QString("\"%1\" is not among the shown texts: %2").arg(shown, texts(within).join(" | ")));
}

QStringList Driver::texts(Node* within)
{
    QStringList shown;
    for (const Text* text : readableTexts(within))
        shown << text->shownText();
    return shown;
}

QImage Driver::picture()
{
    settle();
    // A real copy: a window whose pixels are shared gets new ones at its next repaint, and then paints without its
    // clip.
    const auto* window = static_cast<QImage*>(screen().widget().backingStore()->paintDevice());
    return window->copy().convertToFormat(QImage::Format_RGB32);
}

Rgb Driver::pixel(QPointF point)
{
    const QPointF inWindow = screen().view().map(point);
    // The mask drops the alpha byte, so opaque red reads as 0xFF0000.
    return picture().pixel(truncateToInt(inWindow.x()), truncateToInt(inWindow.y())) & 0xFFFFFF;
}

int Driver::stalePixels()
{
    const QImage before = picture();
    // Requests a repaint of the whole widget, which the next picture lets happen before it copies
    // the window.
    screen().widget().update();
    const QImage after = picture();

    // Antialiasing differs a little along an outline that was drawn in pieces.
    constexpr int tolerance = 48;
    int stale = 0;
    for (qsizetype byte = 0; byte < before.sizeInBytes(); byte += 4) {
        const uchar* was = before.constBits() + byte;
        const uchar* is = after.constBits() + byte;
        // A pixel counts once if any of its four bytes is off by more than the tolerance: 48
        // passes, 49 does not.
        stale += !std::equal(was, was + 4, is, [](int a, int b) { return std::abs(a - b) <= tolerance; });
    }
    return stale;
}

QPointF Driver::centreOf(const Node& node)
{
    if (!node.shown())
        throw DriverError(QString("The node \"%1\" is not shown").arg(QString::fromStdString(node.name())));
    return node.toScreen(node.contentBounds().center());
}

void Driver::sendMouse(QEvent::Type type)
{
    static int timestamp = 0;
    QWindow* window = screen().widget().windowHandle();
    const QPointF local = screen().view().map(finger_);
    // Updated before the event goes out, because Qt expects the buttons as they are after the
    // change: held for a press, none for a release.
    if (type != QEvent::MouseMove)
        down_ = type == QEvent::MouseButtonPress;
    qt_handleMouseEvent(window, local, window->mapToGlobal(local), down_ ? Qt::LeftButton : Qt::NoButton,
                        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type, {}, ++timestamp);
}

void Driver::press(QPointF point)
{
    // There is one finger only, so a press that is still held ends first.
    release();
    finger_ = point;
    sendMouse(QEvent::MouseButtonPress);
    settle();
}

void Driver::moveTo(QPointF point)
{
    finger_ = point;
    sendMouse(QEvent::MouseMove);
    settle();
}

void Driver::release()
{
    if (down_)
        sendMouse(QEvent::MouseButtonRelease);
    settle();
}

void Driver::cancelTouch()
{
    QTouchEvent cancel(QEvent::TouchCancel);
    QCoreApplication::sendEvent(&screen().widget(), &cancel);
    release();
}

void Driver::wheel(QPointF point, int steps)
{
    QWindow* window = screen().widget().windowHandle();
    const QPointF local = screen().view().map(point);
    // Each step turns the wheel by 40 units, so three steps make the 120 of one usual notch.
    QWheelEvent turn(local, window->mapToGlobal(local), {}, {0, steps * 40}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &turn);
    settle();
}

void Driver::type(const QString& text)
{
    // Going by code points keeps a character outside the basic plane in one key event instead of
    // two surrogate halves.
    for (const char32_t character : text.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, screen().widget().windowHandle(), Qt::Key_unknown,
                            QString::fromUcs4(&character, 1), {});
    }
    settle();
}

void Driver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::sendKeyEvent(QTest::Click, screen().widget().windowHandle(), key, QString(), modifiers);
    settle();
}

void Driver::setInBackground(bool background)
{
    screen().widget().setWindowState(background ? Qt::WindowMinimized : Qt::WindowNoState);
    settle();
}

void Driver::tap(QPointF point)
{
    press(point);
    advance(40);
    release();
    advance(160);
}

void Driver::drag(QPointF from, QPointF to, int durationMs)
{
    constexpr int stepMs = 20;
    press(from);
    // Runs one step past a duration that is no multiple of 20, and the cap keeps that step on the
    // target: 50 ms gives moves to 0.4, 0.8 and 1.0 of the way, and takes 60 ms.
    for (int elapsed = stepMs; elapsed < durationMs + stepMs; elapsed += stepMs) {
        moveTo(from + (to - from) * std::min(1.0, double(elapsed) / durationMs));
        advance(stepMs);
    }
    release();
}

} // namespace lumo
