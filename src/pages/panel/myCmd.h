#pragma once

#include "data/store/Records.h"
#include "pages/panel/myCmdFond.h"
#include "shell/services/Fade.h"
#include "shell/services/Globals.h"

namespace lumo {

/// The card beside the tiles that shows the controls of one of them. The origin is the middle of its left edge.
class myCmd : public Node {
public:
    /// `pageWidth` is that of the area which the panel lives in.
    explicit myCmd(double pageWidth, double scale = 1);

    /// Replaces the content by that of a tile's panel pages and opens the panel, at the right unless it is centred.
    void initCmd(const ElemList<PageRecord>& pages, double width = Globals.cmd_width_small, bool centred = false);
    /// Fades out and then releases the content.
    void f_close();
    /// Releases the content at once; the card stays as it is.
    void removeElem();

    /// It has been given its content, by whomever.
    CallbackSlot<> f_opened;
    /// A fade-out has ended.
    CallbackSlot<> f_closed;
    /// That of the first panel page; empty without one, and for the screens of an OpenRemote controller.
    QString ID;

private:
    void place(double width, bool centred);
    void buildContent(const ElemList<PageRecord>& pages);

    double w;
    double scale_;
    double dx_btn;
    myCmdFond& fond;
    Node& elem;
    Node& nav;
    Zone& zn;
    Fade fade_{*this};
};

} // namespace lumo
