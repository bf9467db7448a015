#pragma once

#include "connections/StatusControl.h"
#include "controls/PanelControl.h"
#include "shell/services/State.h"
#include "shell/services/mySymbol.h"

namespace lumo {

/// A round sign that turns red while its status addresses report their active value.
class myStIcon : public PanelControl, public StatusControl {
public:
    myStIcon();

    void setParam(const ControlParams& params, const QString& nodeID) override;
    void deleteListener() override;
    void setStatus(const KNXEvent& event) override;
    void setColor(State state);

private:
    void setAff();

    mySymbol& mcSymbol;
};

} // namespace lumo
