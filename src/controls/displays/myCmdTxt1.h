#pragma once

#include "controls/PanelControl.h"
#include "platform/Text.h"

namespace lumo {

/// A fixed text on a panel, centred on its origin and not translated.
class myCmdTxt1 : public PanelControl {
public:
    myCmdTxt1();

    void setParam(const ControlParams& params, const QString& nodeID) override;

private:
    Text& texte;
};

} // namespace lumo
