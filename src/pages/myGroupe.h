#pragma once

#include "platform/Shape.h"
#include "shell/services/State.h"

namespace lumo {

/// The title of a group of tiles over its separator line. The origin is its top left corner.
class myGroupe : public Node {
public:
    static constexpr double headerHeight = 40;

    myGroupe(const QString& title, QString identifier, double lineLength, Rgb lineColour);

    void setColor(State state);

    const QString ID;
    bool select = false;

protected:
    QRectF ownBounds() const override { return {0, 0, lineLength_, headerHeight}; }

private:
    double lineLength_;
};

} // namespace lumo
