#pragma once

#include "platform/Text.h"
#include "shell/services/mySymbol.h"

namespace lumo {

/// The watermark of the open category, in the space beside the tiles. It lies around its origin.
class myLogoCategorie : public Node {
public:
    static constexpr double size = 258;

    myLogoCategorie();

    mySymbol& mcSymbol;
    Text& caption;

protected:
    QRectF ownBounds() const override { return {-size / 2, -size / 2, size, size}; }
};

} // namespace lumo
