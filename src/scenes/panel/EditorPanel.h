#pragma once

#include "scenes/panel/myBtnCommand.h"
#include "shell/services/Fade.h"
#include "shell/services/Globals.h"
#include "shell/services/codeCouleur.h"

namespace lumo {

/// The wide card of an editor, with its origin at the top left.
class EditorCard : public Node {
public:
    static constexpr QRectF rect{0, 0, Globals.cmd_width_big, 550};

    EditorCard() { setColor(State::unselect); }

    void setColor(State state) { codeCouleur.setColorCmdFond(*this, state); }

    const Card card{*this, rect, {Look::panelRadius}};
};

/// What the scene editor and the day editor have in common: a wide card over a dimmed page, which fades in and out.
/// Its origin is the middle of the card's left edge. It starts hidden, centred on a page of the given size, and shrunk
/// if that is too small for it.
class EditorPanel : public Node {
protected:
    /// An editor's own parts are placed from the card's top left: into `fond` what fades with it, into `content` what
    /// shows only while it is fully open.
    EditorPanel(double w, double h);

    /// Spreads the backdrop, which takes every press, over an area of this size around the card.
    void dim(QSizeF area);
    /// Adds a button to `layer`, with its middle at this point.
    static myBtnCommand& addButton(Node& layer, std::string name, double x, double y);

    Shape& backdrop;
    EditorCard& fond;
    Node& content;
    Fade fade{*this};
};

} // namespace lumo
