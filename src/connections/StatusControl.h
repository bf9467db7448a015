#pragma once

#include "connections/ControlStatus.h"
#include "connections/KNXEvent.h"
#include "connections/box/AddressTable.h"
#include "connections/status/StatusMerger.h"
#include "data/store/ControlParams.h"
#include "shell/services/EventBus.h"

namespace lumo {

/// The base of every tile and control that shows values of the bus; it is mixed in beside a display node.
///
/// The element registers with `myConnections.setListener`. Its `setStatus(event)` hands `event.data`, the record it
/// registered and itself to one of the `myConnections.setStatus...` mergers, and then redraws from `objStatus`.
/// An element that is destroyed lets go of its addresses by itself.
class StatusControl : public EventListener {
public:
    ControlParams param;
    ControlStatus objStatus;

private:
    friend class ConnectionRegistry;
    friend class myConKNX_V2;

    struct Registration {
        QString eventName;
        AddressTable::Hold hold;
    };

    std::vector<Registration> registrations_;
    StatusMerger merger_;
};

} // namespace lumo
