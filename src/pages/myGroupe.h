#pragma once

#include "platform/Shape.h"
#include "shell/services/State.h"

namespace lumo {

/// The title of a group of tiles over its separator line. The origin is its top left corner.
class myGroupe : public Node {
public:
    static constexpr double headerHeight = 40;

    /// Without a colour the header draws no line of its own.
    myGroupe(const QString& title, QString identifier, double lineLength, std::optional<Rgb> lineColour);

    /// Adds a separator line to the owner where a header at that point of the owner has its own. A line that must
    /// keep its colour lies beside its header rather than in it, out of the reach of the header's tint.
    static Shape& addLine(Node& owner, QPointF header, double length, Rgb colour);

    void setColor(State state);

    const QString ID;
    bool select = false;

protected:
    QRectF ownBounds() const override { return {0, 0, lineLength_, headerHeight}; }

private:
    double lineLength_;
};

} // namespace lumo
