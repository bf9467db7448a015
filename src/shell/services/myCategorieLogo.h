#pragma once

#include "shell/services/mySymbol.h"

namespace lumo {

/// The logo of a category, in a square around its origin: the pictogram `mcFond` over its shadow `mcOmbre`, which only
/// a painter brings out. It may be tinted whatever it shows.
class myCategorieLogo : public Node {
public:
    explicit myCategorieLogo(double size = mySymbol::defaultSize);

    void show(Pictogram pictogram) { show(pictogramNumber(pictogram)); }
    /// A number that names no pictogram, NaN included, shows the empty one.
    void show(double number);
    Pictogram pictogram() const { return mcFond.pictogram(); }

private:
    mySymbol& mcOmbre;
    mySymbol& mcFond;
};

} // namespace lumo
