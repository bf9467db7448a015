/*
 * Keeps a tree of nodes in which a parent owns its children and each node has its own placement,
 * mask and look. Changes travel upwards: cached extents are dropped along the chain of parents,
 * and the damaged area is mapped level by level to the screen at the root. Touches travel
 * downwards, from the root to the node that covers the point. Removed nodes live on until the
 * running event has ended.
 */
#include "platform/Node.h"

#include "platform/EventLoop.h"
#include "platform/Screen.h"
#include "platform/Touch.h"

#include <QMatrix4x4>

#include <algorithm>

namespace lumo {
namespace {

// Far beyond anything visible, and so small that no chain of transforms overflows. An infinite extent would become NaN,
// which passes every test of bounds and spreads to all ancestors.
constexpr double farthest = 1e12;
constexpr double largestScale = 1e6;

double limited(double value, double limit)
{
    return std::clamp(value, -limit, limit);
}

} // namespace

QColor Ink::apply(Rgb own, double alpha) const
{
    QColor colour(tint.value_or(own));
    // The product may leave the range of an alpha value, as 1.5 * 0.8 = 1.2 does.
    colour.setAlphaF(static_cast<float>(std::clamp(opacity * alpha, 0.0, 1.0)));
    return colour;
}

Node::Node() = default;
Node::~Node() = default;

void Node::attach(std::unique_ptr<Node> child)
{
    child->parent_ = this;
    children_.push_back(std::move(child));
    // The cached extents of this node and its ancestors do not include the new child yet.
    forgetExtent();
    children_.back()->repaint();
}

void Node::remove()
{
    if (!parent_)
        return;
    // Must come before the parent link is cut, since the way to the screen leads through it.
    repaint();
    auto& siblings = parent_->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // The list held the only ownership. Handing it over first keeps this object alive for the
    // lines below and for a handler that removes its own node.
    destroyAfterEvent(std::move(*self));
    siblings.erase(self);
    std::exchange(parent_, nullptr)->forgetExtent();
}

void Node::removeChildren()
{
    if (children_.empty())
        return;
    repaint();
    for (auto& child : std::exchange(children_, {})) {
        child->parent_ = nullptr;
        destroyAfterEvent(std::move(child));
    }
    forgetExtent();
}

Node* Node::part(std::string_view path) const
{
    // For "panel.button" this level looks for "panel" and hands "button" on. The first child of
    // that name decides; a later namesake is not tried.
    const size_t dot = path.find('.');
    for (const auto& child : children_) {
        if (child->name_ == path.substr(0, dot))
            return dot == std::string_view::npos ? child.get() : child->part(path.substr(dot + 1));
    }
    return nullptr;
}

void Node::setPosition(double x, double y)
{
    // Each coordinate is judged alone: a NaN for x keeps the old x while y still moves.
    change(position_, {std::isfinite(x) ? limited(x, farthest) : position_.x(),
                       std::isfinite(y) ? limited(y, farthest) : position_.y()});
}

void Node::setScale(double scaleX, double scaleY)
{
    if (std::isfinite(scaleX) && std::isfinite(scaleY))
        change(scale_, {limited(scaleX, largestScale), limited(scaleY, largestScale)});
}

void Node::setRotation(double degrees)
{
    if (std::isfinite(degrees))
        change(rotation_, degrees);
}

void Node::setRotationY(double degrees)
{
    QMatrix4x4 pose;
    // An angle that is not finite leaves the identity, which clears the pose.
    if (std::isfinite(degrees))
        pose.rotate(static_cast<float>(std::fmod(degrees, 360)), 0, 1, 0);
    setPose(pose);
}

void Node::setPose(const QMatrix4x4& pose)
{
    // Compared by value, as the pointers would always differ. The identity is stored as null,
    // which keeps `transform` on its flat path.
    if (pose != (pose_ ? *pose_ : QMatrix4x4()))
        change(pose_, pose.isIdentity() ? nullptr : std::make_shared<const QMatrix4x4>(pose));
}

QRectF Node::contentBounds() const
{
    QRectF all = ownBounds();
    for (const auto& child : children_)
        all |= child->bounds();
    return all;
}

void Node::setWidth(double width)
{
    // The bounds leave out this node's own scale, so content 50 wide set to 200 gets scale 4,
    // however often this is called. Without any width the division is not finite, and `setScale`
    // ignores it.
    setScale(width / contentBounds().width(), scaleY());
}

void Node::setHeight(double height)
{
    setScale(scaleX(), height / contentBounds().height());
}

QTransform Node::transform() const
{
    QTransform flat = QTransform::fromTranslate(x(), y());
    // Each call goes in front of the earlier ones, so a point is scaled, then rotated, then moved:
    // with scale 2, 90 degrees and position (10, 0), (3, 0) becomes (6, 0), (0, 6) and at last
    // (10, 6).
    flat.rotate(rotation_).scale(scaleX(), scaleY());
    return pose_ ? projectedPose(flat) : flat;
}

QTransform Node::projectedPose(const QTransform& flat) const
{
    const Node* root = this;
    while (root->parent_)
        root = root->parent_;
    // Without a screen there is no vanishing point, so depth is simply dropped.
    if (!root->screen_ || !parent_)
        return pose_->toTransform(0) * flat;

    // The vanishing point is a point of the screen, so the projection is made about it.
    const auto [centre, focalLength] = root->screen_->perspective();
    const QPointF eye = parent_->fromScreen(centre);
    // QMatrix4x4 applies its right factor first, QTransform its left. A point is thus posed,
    // placed in the parent and moved so that the eye is the origin; the next line projects it and
    // moves it back.
    const QMatrix4x4 aboutEye = QMatrix4x4(flat * QTransform::fromTranslate(-eye.x(), -eye.y())) * *pose_;
    return aboutEye.toTransform(static_cast<float>(focalLength)) * QTransform::fromTranslate(eye.x(), eye.y());
}

QTransform Node::screenTransform() const
{
    return parent_ ? transform() * parent_->screenTransform() : transform();
}

void Node::setVisible(bool visible)
{
    change(visible_, visible);
}

void Node::setOpacity(double opacity)
{
    if (std::isfinite(opacity))
        change(opacity_, opacity);
}

void Node::setTint(std::optional<Rgb> tint)
{
    // A tint changes no extent, so the cached ones may stay.
    if (std::exchange(tint_, tint) != tint)
        repaint();
}

void Node::setMask(std::optional<QRectF> window)
{
    change(mask_, window);
}

void Node::setGlow(std::optional<Glow> glow)
{
    change(glow_, glow);
}

QPointF Node::pointer() const
{
    return fromScreen(Touch::position());
}

// The point is in the parent's coordinates, as is the mask. A hidden or untouchable node shuts out
// its whole subtree, but opacity plays no part.
Node* Node::hitTest(QPointF point)
{
    if (!visible_ || !touchable_ || (mask_ && !mask_->contains(point)))
        return nullptr;
    bool invertible = false;
    const QPointF local = transform().inverted(&invertible).map(point);
    // A node scaled to zero has no inverse and cannot be hit.
    if (!invertible)
        return nullptr;
    // The child attached last is asked first, and the node itself only after all its children.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (Node* hit = (*child)->hitTest(local))
            return hit;
    }
    return covers(local) ? this : nullptr;
}

Screen* Node::showingScreen() const
{
    const Node* node = this;
    // Stops at the first hidden node, so one hidden ancestor is enough for null.
    while (node->visible_ && node->parent_)
        node = node->parent_;
    return node->visible_ ? node->screen_ : nullptr;
}

void Node::repaint() const
{
    Screen* screen = showingScreen();
    if (!screen)
        return;
    // This is already in the parent's coordinates, so the climb begins with the parent's
    // transform.
    QRectF area = extent();
    for (const Node* above = parent_; above && !area.isEmpty(); above = above->parent_) {
        area = above->transform().mapRect(area);
        if (above->mask_)
            area &= *above->mask_;
    }
    if (!area.isEmpty())
        screen->damage(area);
}

// Computed on demand and kept until `forgetExtent`; a node that shows nothing keeps an empty one.
const QRectF& Node::extent() const
{
    if (extent_)
        return *extent_;
    QRectF inked;
    if (visible_ && opacity_ > 0) {
        inked = inkBounds();
        for (const auto& child : children_)
            inked |= child->extent();
        if (glow_)
            inked |= ownBounds().adjusted(-glow_->blur, -glow_->blur, glow_->blur, glow_->blur);
        // The mask is applied after this step because it is given in the parent's coordinates.
        inked = transform().mapRect(inked);
        if (mask_)
            inked &= *mask_;
    }
    return extent_.emplace(inked);
}

void Node::forgetExtent()
{
    // Each ancestor's extent includes this one, so the whole chain has to go.
    for (Node* node = this; node; node = node->parent_)
        node->extent_.reset();
}

const std::shared_ptr<bool>& Node::lifeToken() const
{
    // Made on first request; later callers share the same token.
    if (!lifeToken_)
        lifeToken_ = std::make_shared<bool>();
    return lifeToken_;
}

} // namespace lumo
