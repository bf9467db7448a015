#pragma once

#include "connections/StatusControl.h"
#include "controls/PageTile.h"
#include "shell/services/Drawing.h"
#include "shell/services/LangElem.h"

namespace lumo {

/// What the energy and the weather tiles share: a named card that follows the house and leads to a graph. The origin
/// is its centre. The painter gives all direct parts one colour, so what is to be fainter lies one level deeper.
class InfoTile : public PageTile, public StatusControl, public LangElem {
public:
    /// Called once. The tile follows the house from here on.
    void setParam(const PageRecord& record);
    void setColor(State state) override;
    void setStatus(const KNXEvent& event) override;
    void setText() override;
    void deleteListener() override;
    /// Redraws the values from `objStatus`.
    virtual void setAff() = 0;

    /// The record's `Cmd_Type`.
    QString type;
    ControlParams param_int;

protected:
    /// The key that leads to the graph is `keySize` large and sits in the top right corner.
    InfoTile(QSizeF size, QSizeF keySize, const QRectF& nameBox, int nameSize);

    /// Fits the drawing to the kind and the parameters.
    virtual void setUp() = 0;
    /// The name of a tile whose record has none.
    virtual QString kindName() const = 0;

private:
    Card card_;
    Text& txtNom;
    QString ownName_;
};

} // namespace lumo
