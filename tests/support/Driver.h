#pragma once

#include "platform/Screen.h"
#include "support/Sandbox.h"

#include <QEvent>
#include <QImage>

namespace lumo {

/// A sandbox with a screen, and the eyes and the finger of its user. Input takes the way that the platform's does.
/// Points are screen coordinates. A verb that cannot do what it is asked throws `DriverError`.
class Driver : public Sandbox {
public:
    explicit Driver(QSize screenSize = {1024, 768});
    ~Driver() override;

    Screen& screen() { return *screen_; }
    /// Ends what is on the screen as the end of the process would, and shows an empty one. The storage stays.
    void openNewScreen(QSize screenSize);

    /// Puts an element on the screen by itself.
    template <class T, class... Args>
    T& place(QPointF position, Args&&... args)
    {
        T& element = screen().root().add<T>(std::forward<Args>(args)...);
        element.setPosition(position);
        return element;
    }

    // Looking. Only what is shown is found, in the order of drawing; `within` narrows the search.

    template <class T>
    std::vector<T*> all(Node* within = nullptr)
    {
        std::vector<T*> found;
        for (Node* node : shownNodes(within)) {
            if (T* match = dynamic_cast<T*>(node))
                found.push_back(match);
        }
        return found;
    }

    template <class T>
    T& first(Node* within = nullptr)
    {
        const auto found = all<T>(within);
        if (found.empty())
            throw DriverError(QString("No %1 is shown").arg(typeid(T).name()));
        return *found.front();
    }

    /// The nearest element of that class around a node, as the tile around a name.
    template <class T>
    static T& around(Node& node)
    {
        for (Node* above = &node; above; above = above->parent()) {
            if (T* match = dynamic_cast<T*>(above))
                return *match;
        }
        throw DriverError(QString("No %1 lies around this node").arg(typeid(T).name()));
    }

    /// The topmost node of that name; "a.b" is the part b of a node named a.
    Node& find(std::string_view path, Node* within = nullptr);
    /// The topmost text that reads so.
    Text& text(const QString& shown, Node* within = nullptr);
    /// Every text that is not empty and not fully transparent.
    QStringList texts(Node* within = nullptr);
    bool shows(const QString& shown, Node* within = nullptr) { return texts(within).contains(shown); }

    /// The window as it stands, with every repaint that was or was not made.
    QImage picture();
    Rgb pixel(QPointF point);
    /// How many pixels of the window plainly differ from a fresh drawing of the tree: a repaint was missed.
    int stalePixels();
    static QPointF centreOf(const Node& node);

    // Touching. These let no time pass.

    void press(QPointF point);
    void press(const Node& node) { press(centreOf(node)); }
    void moveTo(QPointF point);
    void release();
    /// The platform takes the touch away.
    void cancelTouch();
    void wheel(QPointF point, int steps);
    void type(const QString& text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void setInBackground(bool background);

    // Whole gestures.

    /// A short press, then a moment for flips and fades to end: 200 ms in all.
    void tap(QPointF point);
    void tap(const Node& node) { tap(centreOf(node)); }
    void tap(const QString& shownText) { tap(text(shownText)); }
    /// Press, an even move that takes this long, release.
    void drag(QPointF from, QPointF to, int durationMs = 300);

private:
    std::vector<Node*> shownNodes(Node* within);
    std::vector<Text*> readableTexts(Node* within);
    void sendMouse(QEvent::Type type);

    std::unique_ptr<Screen> screen_;
    QPointF finger_;
    bool down_ = false;
};

} // namespace lumo
