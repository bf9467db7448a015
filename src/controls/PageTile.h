#pragma once

#include "data/store/Records.h"
#include "platform/Shape.h"
#include "shell/services/State.h"

namespace lumo {

/// What the page view relies on in each tile, whether it shows a function, a meter, the weather or a camera.
class PageTile : public Node {
public:
    virtual void setColor(State state) = 0;

    /// Called once, before the tile is removed. From here on nothing reaches it.
    virtual void deleteListener() = 0;

    /// The touch area, in the tile's own coordinates. It drives the page's layout and its hit test.
    QRectF touchArea() const { return mcZn.contentBounds(); }

    QString ID;
    QString nom;
    /// The pages of the tile's command panel.
    ElemList<PageRecord> param_cmd;

protected:
    explicit PageTile(const QRectF& touchArea) : mcZn(addPart<Zone>("mcZn", touchArea)) {}

    /// Takes `ID`, `nom` and `param_cmd`.
    void identify(const PageRecord& record)
    {
        ID = record.ID;
        nom = record.nom;
        param_cmd = record.elem;
    }

    /// The lowest part: it takes the presses that fall between the others.
    Zone& mcZn;
};

} // namespace lumo
