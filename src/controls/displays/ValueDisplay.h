#pragma once

#include "connections/StatusControl.h"
#include "controls/PanelControl.h"
#include "controls/displays/DisplayFace.h"

namespace lumo {

/// Shows what its status addresses report, in the manner of its kind. It takes no touch and has no blocked look.
class ValueDisplay : public PanelControl, public StatusControl {
public:
    explicit ValueDisplay(const DisplayKind& kind);

    void setParam(const ControlParams& params, const QString& nodeID) override;
    void deleteListener() override;
    void setStatus(const KNXEvent& event) override;

private:
    const DisplayKind& kind_;
    DisplayFace face_;
};

template <const DisplayKind& kind>
struct ValueDisplayOf : ValueDisplay {
    ValueDisplayOf() : ValueDisplay(kind) {}
};

using myInfo_Value_1 = ValueDisplayOf<DisplayKinds::Value_1>;
using myInfo_Value_2 = ValueDisplayOf<DisplayKinds::Value_2>;
using myInfo_Value_3 = ValueDisplayOf<DisplayKinds::Value_3>;
using myInfo_Aux = ValueDisplayOf<DisplayKinds::Aux>;
using myInfo_Valve = ValueDisplayOf<DisplayKinds::Valve>;
using myInfo_HVAC_Mode = ValueDisplayOf<DisplayKinds::HVAC_Mode>;
using myInfo_Ventil_Mode = ValueDisplayOf<DisplayKinds::Ventil_Mode>;
using myInfo_Ventil_Speed = ValueDisplayOf<DisplayKinds::Ventil_Speed>;

} // namespace lumo
