#pragma once

#include "data/store/Records.h"
#include "platform/Shape.h"
#include "platform/Text.h"
#include "shell/services/LangElem.h"
#include "shell/services/State.h"

namespace lumo {

class myCategorieLogo;

/// A tile of the category page: a square around its origin.
class myCategorie : public Node, public LangElem {
public:
    myCategorie(std::shared_ptr<ThemeRecord> record, int index);

    /// With its name the tile keeps room for it under the card; without, the card fills the square.
    void resize(double size, bool named);
    void setColor(State state);
    void setText() override;

    const std::shared_ptr<ThemeRecord> param;
    const QString ID;
    const int n;
    bool select = false;

    CallbackSlot<> f_onPress;

private:
    Shape& mcOmbre;
    Shape& mcFond;
    Shape& mcEffet;
    Shape& mcExt;
    myCategorieLogo& mcSymbol;
    Text& name_;
    Zone& mcZn2; ///< The whole square.
    Zone& mcZn;
};

} // namespace lumo
