#pragma once

#include "connections/StatusControl.h"
#include "controls/PageTile.h"
#include "shell/services/Drawing.h"
#include "shell/services/codeCouleur.h"

namespace lumo {

/// One function of a page: its name on a card and, drawn by each variant in its own way, its live status.
/// The origin is the top left corner of the touch area.
class myFunction : public PageTile, public StatusControl {
public:
    /// Called once. The tile follows the house from here on.
    void setParam(const QString& pageType, const PageRecord& record);
    void setColor(State state) override;
    void setStatus(const KNXEvent& event) override;
    /// Redraws the tile from `objStatus`.
    void setAff();
    void deleteListener() override;

    /// Whether the right-hand zone shows a key: a switch, the two arrows or the way to a graph.
    virtual bool showsKey() const { return false; }
    /// Its left edge starts the right-hand zone; on a blind its lower edge parts "up" from "down".
    QRectF keyZone() const { return mcZn2.bounds(); }

    QString type;
    /// The interface and the status addresses; `param` has the write addresses.
    ControlParams param_int;
    bool select = false;

protected:
    static constexpr QSizeF standardSize{265, 85};
    /// Between the touch area and the card, so that neighbours stand apart.
    static constexpr double margin = 4;
    static constexpr double keyWidth = 62;
    static constexpr double nameLeft = 18;
    static constexpr double blockedOpacity = 0.3;

    explicit myFunction(QSizeF size = standardSize);

    /// Fits the drawing to the parameters, before the first status is drawn.
    virtual void setUp() {}
    /// Brings `objStatus` up to date with a report.
    virtual void mergeStatus(const ValueEvent&) {}
    virtual void drawStatus() {}
    virtual TileTraits traits() const { return {}; }

    /// Gives the name the whole height of the card between these edges.
    void centreName(double left, double right);
    /// Adds the line that sets the right-hand zone apart.
    Shape& addDivider();
    QPointF keyCentre() const;
    /// A tile can write by itself when it has an address, but not into a scene that is being recorded.
    bool canWrite() const;

    Zone& mcZn2;

private:
    QRectF face_;
    Card card_;
    Text& name_;
};

} // namespace lumo
