/*
 * Draws the card behind the command panel and a close button in its top right corner, which a
 * curved line sets apart. stretchTo fits them to a width and decides whether the button shows; the
 * constructor calls it with the usual width, so the card has a size from the start.
 */
#include "pages/panel/myCmdFond.h"

#include "shell/services/Globals.h"
#include "shell/services/codeCouleur.h"
#include "shell/services/mySymbol.h"

namespace lumo {
namespace {

constexpr double closeSize = 50;

/// The line that sets the card's top right corner apart; the origin is that corner.
QPainterPath cornerLine()
{
    QPainterPath line({-closeSize, 0});
    // arcTo first draws a straight line down to where the arc begins, then turns a quarter: with a
    // radius of 10 it leads from (-50, 40) to (-40, 50).
    line.arcTo({-closeSize, closeSize - 2 * Look::panelRadius, 2 * Look::panelRadius, 2 * Look::panelRadius}, 180, 90);
    line.lineTo(0, closeSize);
    return line;
}

} // namespace

myCmdFond::myCmdFond()
    : card_(*this, {}, {.radius = Look::panelRadius}),
      mcExt2(addPart<Shape>("mcExt2", cornerLine(), Stroke{Look::hairline})), mcBtnClose(addPart("mcBtnClose"))
{
    mcBtnClose.add<Zone>(QRectF(0, 0, closeSize, closeSize));
    mcBtnClose.add<mySymbol>(Pictogram::Cross, 26).setPosition(closeSize / 2, closeSize / 2);
    mcBtnClose.setTint(codeCouleur.c_base);
    stretchTo(Globals.cmd_width_small);
    setColor(State::unselect);
}

void myCmdFond::stretchTo(double width)
{
    card_.setRect({0, 0, width, cardHeight});
    mcBtnClose.setX(width - closeSize);
    mcExt2.setX(width);
    mcBtnClose.setVisible(width > Globals.cmd_width_small || Globals.displayPortrait);
    mcExt2.setVisible(mcBtnClose.visible());
}

void myCmdFond::setColor(State state)
{
    select = state == State::select;
    codeCouleur.setColorCmdFond(*this, state);
}

} // namespace lumo
