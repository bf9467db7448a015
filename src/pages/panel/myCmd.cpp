/*
 * Shows the panel pages of one tile on a card that fades in and out. initCmd drops the old
 * content, sizes and places the card, builds the new pages, then starts the fade, calls f_opened
 * and sends the watch list. On closing, the content stays until the fade has ended; only then is
 * it released and f_closed called.
 */
#include "pages/panel/myCmd.h"

#include "connections/myConnections.h"
#include "pages/panel/PanelPages.h"
#include "pages/panel/SolvarenLogo.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr double sideMargin = 10;
constexpr double top = -myCmdFond::cardHeight / 2;
constexpr double stripY = myCmdFond::cardHeight / 2 - 20;

} // namespace

myCmd::myCmd(double pageWidth, double scale)
    : w(pageWidth), scale_(scale), dx_btn(sideMargin), fond(addPart<myCmdFond>("fond")), elem(addPart("elem")),
      nav(addPart("nav")), zn(addPart<Zone>("zn"))
{
    fond.setY(top);
    elem.setY(top);
    place(Globals.cmd_width_small, false);

    fond.mcBtnClose.onPress = [this] { f_close(); };
    fade_.onStep = [this](bool open) {
        elem.setVisible(open);
        nav.setVisible(open);
    };
    fade_.onClosed = [this] {
        removeElem();
        f_closed();
    };
}

void myCmd::initCmd(const ElemList<PageRecord>& pages, double width, bool centred)
{
    removeElem();
    place(width, centred);
    if (!pages.empty())
        buildContent(pages);
    fade_.open();
    f_opened();
    myConnections.sendWatchList();
}

void myCmd::f_close()
{
    // When no fade starts, onClosed will not follow, so the content is released here, without a
    // call of f_closed.
    if (!fade_.close())
        removeElem();
}

void myCmd::removeElem()
{
    PanelPages::removeAll(elem);
    nav.removeChildren();
    ID.clear();
}

void myCmd::place(double width, bool centred)
{
    // On a phone a wide card shrinks, or its controls would lie beyond the edge.
    setScale(std::min(scale_, (w - 2 * sideMargin) / width));
    const double room = w - width * scaleX();
    // On a page 1000 wide, a centred card of 400 at scale 1 leaves a room of 600 and starts at
    // 300.
    if (centred)
        dx_btn = room / 2;
    setX(room - dx_btn);
    fond.stretchTo(width);
    // The pages lie side by side in elem, and the mask cuts off those beyond the card's width.
    elem.setMask(QRectF(0, top, width, myCmdFond::cardHeight));
    nav.setPosition((dx_btn + width) / 2, stripY);
    zn.setRect({0, stripY - 20, width, 80});
}

void myCmd::buildContent(const ElemList<PageRecord>& pages)
{
    // The first record decides the kind of content for the whole panel. For OpenRemote the other
    // records are not looked at.
    const PageRecord& first = *pages.front();
    const QString cmdType = first.param.text("Cmd_Type");
    Globals.ID_Cmd = first.ID;
    if (cmdType == "Openremote")
        return PanelPages::addOpenRemote(elem, first);

    ID = first.ID;
    PanelPages::addStandard(elem, pages);
    if (cmdType == "Solvaren") {
        Node& logo = nav.add<SolvarenLogo>();
        logo.setX(145);
        codeCouleur.setColorCmdFondLogo(logo);
    }
}

} // namespace lumo
