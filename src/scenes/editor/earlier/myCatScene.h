#pragma once

#include "shell/services/Drawing.h"
#include "shell/services/Globals.h"
#include "shell/services/codeCouleur.h"

namespace lumo {

/// A heading between rows of `myLineScene`. No screen builds it.
class myCatScene : public Node {
public:
    explicit myCatScene(const QString& text)
    {
        addLabel(*this, "mcTxt", {12, 0, 560, 32}, {.size = Look::smallText}, Globals.limit_txt(text, 60));
        codeCouleur.setElemColor(*this, codeCouleur.gris_5);
    }
};

} // namespace lumo
