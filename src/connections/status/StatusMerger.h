#pragma once

#include "connections/ControlStatus.h"
#include "connections/status/Blocking.h"
#include "connections/status/StatusList.h"

namespace lumo {

/// Turns the reports on all addresses of one element into its status. It reads the address lists of the element's
/// record once, at the first report, and remembers the last value of each address.
///
/// `AC`, `Ventil` and `StIcon` change their own fields of the status; the others replace it.
class StatusMerger {
public:
    using Merge = void(const ValueEvent& reponse, const ControlParams& param, ControlStatus& status);

    Merge setStatusBasic, setStatusLight, setStatusSlider, setStatusRGB, setStatusBlind, setStatusAC, setStatusVentil,
        setStatusBtnCmd, setStatusStIcon;

private:
    using Lists = std::vector<StatusList>;

    struct IconSource {
        QString adr;
        QString activeValue;
    };

    Lists& lists(const ControlParams& param, Lists (*read)(const ControlParams&));
    bool test_blocage(const ControlParams& param, const ValueEvent& reponse);
    Merge setBlindIcon, setValueIcon;

    std::optional<Lists> objStatusList;
    std::optional<Blocking> objBlocking;
    std::optional<std::vector<IconSource>> iconSources_;
};

} // namespace lumo
