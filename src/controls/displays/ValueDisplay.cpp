/*
 * Listens for the status of a display and, at each report, merges it into objStatus and shows what
 * the display's kind makes of it.
 */
#include "controls/displays/ValueDisplay.h"

#include "connections/myConnections.h"
#include "shell/services/codeCouleur.h"

namespace lumo {

// atFirst runs here before any parameters are set, so which parts exist must not depend on them;
// setParam() fills them in later.
ValueDisplay::ValueDisplay(const DisplayKind& kind) : kind_(kind), face_(*this, kind.atFirst(param))
{
    setTouchable(false);
    codeCouleur.setColorCmdAff(*this, kind.type);
}

void ValueDisplay::setParam(const ControlParams& params, const QString&)
{
    param = params;
    face_.show(kind_.atFirst(param));
    myConnections.setListener(param.text("int_ID"), *this, param);
}

void ValueDisplay::deleteListener()
{
    myConnections.clearListener(*this);
}

void ValueDisplay::setStatus(const KNXEvent& event)
{
    if (kind_.followsFanStage)
        myConnections.setStatusVentil(event.data, param, *this);
    else
        myConnections.setStatusBasic(event.data, param, *this);
    face_.show(kind_.atReport(param, objStatus));
}

} // namespace lumo
