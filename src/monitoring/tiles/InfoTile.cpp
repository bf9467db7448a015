/*
 * Builds the frame of a tile and ties it to a record, the connections and the language list.
 * setParam() makes both registrations and deleteListener() ends them; in between, a status passes
 * through `myConnections` and then on to the subclass's setAff().
 */
#include "monitoring/tiles/InfoTile.h"

#include "connections/myConnections.h"
#include "shell/services/Globals.h"
#include "shell/services/codeCouleur.h"
#include "shell/services/mySymbol.h"

namespace lumo {
namespace {

/// Between the touch area and the card, so that neighbours stand apart.
constexpr double margin = 4;

} // namespace

InfoTile::InfoTile(QSizeF size, QSizeF keySize, const QRectF& nameBox, int nameSize)
    : PageTile(centredRect(size.width(), size.height())),
      card_(*this, touchArea().adjusted(margin, margin, -margin, -margin)),
      txtNom(addPart<Text>("txtNom", nameBox, TextStyle{.size = nameSize, .letterSpacing = 1.3}))
{
    // Puts the key a quarter of its height inside the card's edge: 8 for a height of 32.
    const double inset = margin + keySize.height() / 4;
    QRectF key({}, keySize);
    key.moveTopRight(touchArea().topRight() + QPointF(-inset, inset));
    Node& mcFondGraph = addPart<Shape>("mcFondGraph", roundedRect(key, Look::fieldRadius));
    Node& mcLogoGraph = addPart<mySymbol>("mcLogoGraph", Pictogram::Graph, 0.68 * key.height());
    mcLogoGraph.setPosition(key.center());
    // An upright screen has no room for a graph.
    mcFondGraph.setVisible(!Globals.displayPortrait);
    mcLogoGraph.setVisible(!Globals.displayPortrait);
}

void InfoTile::setParam(const PageRecord& record)
{
    identify(record);
    ownName_ = record.nom;
    param = record.param;
    param_int = record.param_int;
    type = param.text("Cmd_Type");
    // Fits the drawing to `type` and the parameters, so they are set first; the parts must exist
    // before they are coloured or a status arrives.
    setUp();
    setColor(State::unselect);
    Globals.addLangElem(*this);
    myConnections.setListener(param_int.text("int_ID"), *this, param_int);
    setText();
}

void InfoTile::setColor(State state)
{
    codeCouleur.setColorWeatherInfo(*this, state);
}

void InfoTile::setStatus(const KNXEvent& event)
{
    myConnections.setStatusBasic(event.data, param_int, *this);
    setAff();
}

void InfoTile::setText()
{
    // The record's name is kept apart, or a kind's name, once in `nom`, would pass for it and no
    // longer change with the language.
    nom = ownName_.isEmpty() ? kindName() : ownName_;
    txtNom.setText(nom);
}

void InfoTile::deleteListener()
{
    myConnections.clearListener(*this);
    Globals.deleteLangElem(*this);
}

} // namespace lumo
