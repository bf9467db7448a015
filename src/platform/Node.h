#pragma once

#include "platform/CallbackSlot.h"

#include <QColor>
#include <QTransform>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMatrix4x4;
class QPainter;

namespace lumo {

class Screen;

/// A colour as 0xRRGGBB.
using Rgb = quint32;

/// The colour transform that reaches a node through its ancestors.
struct Ink {
    std::optional<Rgb> tint;
    double opacity = 1;

    /// What a colour of the node's own becomes on the screen.
    QColor apply(Rgb own, double alpha = 1) const;
};

struct Glow {
    Rgb colour;
    double alpha;
    double blur;

    bool operator==(const Glow&) const = default;
};

/// An element of the display tree. By itself it only groups its children, of which later ones lie above earlier ones.
/// A setter that changes nothing repaints nothing.
class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree. A parent owns its children.

    template <class T = Node, class... Args>
    T& add(Args&&... args)
    {
        return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// Adds a child that painters and tests find by its name.
    template <class T = Node, class... Args>
    T& addPart(std::string name, Args&&... args)
    {
        T& child = add<T>(std::forward<Args>(args)...);
        child.setName(std::move(name));
        return child;
    }

    template <class T>
    T& adopt(std::unique_ptr<T> child)
    {
        T& added = *child;
        attach(std::move(child));
        return added;
    }

    /// Takes the node off the screen at once and destroys it when the running event has ended.
    void remove();
    void removeChildren();

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The child of that name; "a.b" is the part b of the part a. Null when there is none.
    Node* part(std::string_view path) const;

    // Place and size, in the parent's coordinates. A value that is not finite is ignored.

    double x() const { return position_.x(); }
    double y() const { return position_.y(); }
    QPointF position() const { return position_; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(double x, double y);
    void setPosition(QPointF position) { setPosition(position.x(), position.y()); }

    double scaleX() const { return scale_.x(); }
    double scaleY() const { return scale_.y(); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);

    /// Degrees, clockwise about the origin.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    /// Turns the node about its vertical axis, seen through the screen's perspective.
    void setRotationY(double degrees);
    /// A fixed pose in space (z towards the viewer), applied before scale, rotation and position.
    void setPose(const QMatrix4x4& pose);

    /// All that the node and its children draw, hidden or masked off as well, in its own coordinates.
    QRectF contentBounds() const;
    /// The same in the parent's coordinates.
    QRectF bounds() const { return transform().mapRect(contentBounds()); }
    double width() const { return bounds().width(); }
    double height() const { return bounds().height(); }
    /// These set the scale. To resize a rounded shape without distorting it, give it a new path.
    void setWidth(double width);
    void setHeight(double height);

    /// From the node's coordinates to the parent's.
    QTransform transform() const;
    QTransform screenTransform() const;
    QPointF toScreen(QPointF point) const { return screenTransform().map(point); }
    QPointF fromScreen(QPointF point) const { return screenTransform().inverted().map(point); }

    // The look.

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    /// Visible, as all its ancestors are, and on a screen.
    bool shown() const { return showingScreen() != nullptr; }

    /// Multiplies with the opacity of the ancestors. A node at 0 still takes presses; a hidden one does not.
    double opacity() const { return opacity_; }
    void setOpacity(double opacity);

    /// Draws the node and all in it in one flat colour. The outermost tinted ancestor wins.
    std::optional<Rgb> tint() const { return tint_; }
    void setTint(std::optional<Rgb> tint);

    /// Only what lies in this rectangle is drawn and takes presses. It is given in the parent's coordinates, so the
    /// node can scroll behind it.
    const std::optional<QRectF>& mask() const { return mask_; }
    void setMask(std::optional<QRectF> window);

    /// A halo around the rectangle that the node draws itself.
    void setGlow(std::optional<Glow> glow);

    // Input. A press goes to the topmost drawn thing under the finger and then to each of its ancestors.

    CallbackSlot<> onPress;
    /// Called with the steps that the wheel has turned; positive is away from the user.
    CallbackSlot<double> onWheel;

    /// When false, presses pass through the node and all in it.
    void setTouchable(bool touchable) { touchable_ = touchable; }
    /// Where the finger is, or last was, in the node's coordinates.
    QPointF pointer() const;
    /// What a press at this point of the parent's coordinates would hit in here.
    Node* hitTest(QPointF point);

protected:
    /// The extent of what the node draws itself, for layout and presses.
    virtual QRectF ownBounds() const { return {}; }
    /// The extent of its ink, where that is larger.
    virtual QRectF inkBounds() const { return ownBounds(); }
    virtual bool covers(QPointF point) const { return ownBounds().contains(point); }
    /// Draws within `inkBounds`, with every colour passed through the ink. Pen and brush need not be restored.
    virtual void paint(QPainter&, const Ink&) const {}
    /// The colour of a node that is one plain rectangle: those are drawn on whole pixels and hide what lies below.
    virtual std::optional<Rgb> plainFill() const { return {}; }

    /// Has the node drawn again.
    void repaint() const;

    /// Sets a field that look or bounds depend on, and answers whether that changed it.
    template <class T>
    bool change(T& field, const std::type_identity_t<T>& value)
    {
        if (field == value)
            return false;
        repaint();
        field = value;
        forgetExtent();
        repaint();
        return true;
    }

private:
    friend class Renderer;
    friend class Screen;
    template <class>
    friend class NodeRef;

    void attach(std::unique_ptr<Node> child);
    Screen* showingScreen() const;
    QTransform projectedPose(const QTransform& flat) const;
    /// What is really inked, in the parent's coordinates.
    const QRectF& extent() const;
    void forgetExtent();
    const std::shared_ptr<bool>& lifeToken() const;

    std::string name_;
    Node* parent_ = nullptr;
    Screen* screen_ = nullptr; ///< Set on the root of a screen only.
    std::vector<std::unique_ptr<Node>> children_;

    QPointF position_;
    QPointF scale_{1, 1};
    double rotation_ = 0;
    std::shared_ptr<const QMatrix4x4> pose_;
    double opacity_ = 1;
    std::optional<Rgb> tint_;
    std::optional<QRectF> mask_;
    std::optional<Glow> glow_;
    bool visible_ = true;
    bool touchable_ = true;

    mutable std::optional<QRectF> extent_;
    mutable std::shared_ptr<bool> lifeToken_;
};

/// Points at a node that somebody else owns, and at nothing once that node is destroyed.
template <class T = Node>
class NodeRef {
public:
    NodeRef(T* node = nullptr) : node_(node)
    {
        if (node)
            life_ = static_cast<const Node*>(node)->lifeToken();
    }

    T* get() const { return life_.expired() ? nullptr : node_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* node_;
    std::weak_ptr<bool> life_;
};

} // namespace lumo
