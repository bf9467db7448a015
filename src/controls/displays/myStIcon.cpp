/*
 * Draws a round sign with a pictogram and colours it by the state in objStatus, which each report
 * updates before setAff() reads it.
 */
#include "controls/displays/myStIcon.h"

#include "connections/myConnections.h"
#include "shell/services/Drawing.h"
#include "shell/services/codeCouleur.h"

namespace lumo {
namespace {

constexpr double radius = 22;
constexpr double symbolSize = 26;

// It returns the symbol because mcSymbol is a reference and has to be bound in the initialiser
// list.
mySymbol& draw(Node& icon)
{
    icon.addPart<Shape>("mcFond", circle({}, radius));
    icon.addPart<Shape>("mcExt", circle({}, radius), Stroke{Look::hairline});
    return icon.addPart<mySymbol>("mcSymbol", symbolSize);
}

} // namespace

myStIcon::myStIcon() : mcSymbol(draw(*this))
{
    setTouchable(false);
}

void myStIcon::setParam(const ControlParams& params, const QString&)
{
    param = params;
    mcSymbol.show(param.number("symbol"));
    myConnections.setListener(param.text("int_ID"), *this, param);
    // Colours the sign at once from the state held so far, without waiting for a report.
    setAff();
}

void myStIcon::deleteListener()
{
    myConnections.clearListener(*this);
}

void myStIcon::setStatus(const KNXEvent& event)
{
    myConnections.setStatusStIcon(event.data, param, *this);
    setAff();
}

void myStIcon::setAff()
{
    setColor(objStatus.etat ? State::select : State::unselect);
}

void myStIcon::setColor(State state)
{
    codeCouleur.setColorStIcon(*this, state);
}

} // namespace lumo
