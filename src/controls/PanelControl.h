#pragma once

#include "data/store/ControlParams.h"
#include "platform/Node.h"

namespace lumo {

/// What a panel group relies on in each of its controls. A control's origin is its centre unless it says otherwise.
class PanelControl : public Node {
public:
    /// Called once. `nodeID` is the key of the control's scene step; it is empty in groups that record none.
    virtual void setParam(const ControlParams& params, const QString& nodeID) = 0;

    /// Called once, before the control is removed. From here on nothing reaches it and it starts nothing new.
    virtual void deleteListener() {}
};

} // namespace lumo
