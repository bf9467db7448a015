#pragma once

#include "data/store/Records.h"
#include "navigation/myCategorieSmall.h"
#include "platform/Text.h"
#include "shell/services/LangElem.h"
#include "shell/services/State.h"

namespace lumo {

/// A tile of the category page: the icon and its name, in a square around the origin.
class myCategorie : public myCategorieSmall, public LangElem {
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
    Text& name_;
    Zone& mcZn2; ///< The whole square.
    Zone& mcZn;
};

} // namespace lumo
