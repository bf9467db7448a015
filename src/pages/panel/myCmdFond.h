#pragma once

#include "shell/services/Drawing.h"
#include "shell/services/State.h"

namespace lumo {

/// The card of the command panel, with its close button. The origin is its top left corner.
class myCmdFond : public Node {
public:
    static constexpr double cardHeight = 550;

    myCmdFond();

    /// The close button comes with a card so wide that the page is out of reach: beyond the usual width, or in
    /// portrait.
    void stretchTo(double width);
    void setColor(State state);

    bool select = false;

private:
    Card card_;
    Shape& mcExt2;

public:
    Node& mcBtnClose;
};

} // namespace lumo
