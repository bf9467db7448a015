#pragma once

#include "controls/buttons/ButtonFace.h"
#include "shell/services/codeCouleur.h"

namespace lumo {

/// The look of a button and nothing else.
class myBtnBasic : public Node {
public:
    explicit myBtnBasic(const ButtonShape& shape = buttonShape("myBtnLibreSmall_2")) : face(*this, shape)
    {
        setColor(State::unselect);
    }

    void setColor(State state) { codeCouleur.setColorBtnCmd(*this, state); }

    const ButtonFace face;
};

} // namespace lumo
