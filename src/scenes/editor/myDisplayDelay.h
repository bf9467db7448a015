#pragma once

#include "shell/services/Drawing.h"
#include "shell/services/codeCouleur.h"

namespace lumo {

/// The running time of a test, to the right of its origin.
class myDisplayDelay : public Node {
public:
    myDisplayDelay() { codeCouleur.setColorDisplayDelay(*this); }

    void setDelay(const QString& text) { texte.setText(text); }
    /// It listens to nothing.
    void deleteListener() {}

private:
    Text& texte = addLabel(*this, "mcTxtDelay", {22, -18, 70, 36}, {.size = Look::headingText});
};

} // namespace lumo
