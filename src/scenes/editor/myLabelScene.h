#pragma once

#include "shell/services/Drawing.h"
#include "shell/services/codeCouleur.h"
#include "shell/services/mySymbol.h"

namespace lumo {

/// The title of the scene editor. Its origin is the middle of its left edge.
class myLabelScene : public Node {
public:
    myLabelScene()
    {
        addPart<mySymbol>("mcSymbol", Pictogram::SceneLabel, 28).setX(18);
        codeCouleur.setColorLabelScene(*this);
    }

    void setTexte(const QString& text) { txt.setText(text); }

    Text& txt = addPart("mcTxt").addPart<Text>("txt", QRectF(44, -16, 880, 32), TextStyle{20, Weight::semiBold});
};

} // namespace lumo
