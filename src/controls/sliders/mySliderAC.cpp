#include "controls/sliders/mySliderAC.h"

#include "connections/myConnections.h"
#include "controls/sliders/faces/BarFace.h"

namespace lumo {

std::unique_ptr<SliderFace> mySliderAC::setUp()
{
    // The write address changes with the mode, which must not outlast the panel in the project's own record.
    param = param.clone();
    rules_ = SetpointRules(param);
    range = rules_.range;
    precision = numberOr(precision, 1);
    return std::make_unique<BarFace>(*this, param, BarFace::graduated);
}

void mySliderAC::merge(const ValueEvent& report)
{
    myConnections.setStatusAC(report, param, *this);
    const SetpointRules::Target before = rules_.target;
    rules_.follow(objStatus);
    range = rules_.range;
    if (rules_.target != before)
        clearFilter();
    part("mcCurseur")->setVisible(!displayOnly() && objStatus.HVACMode != HvacMode::BuildingProtection);
}

QString mySliderAC::write()
{
    const auto& [offset, address] = rules_.target;
    if (address && address->isEmpty())
        return {};
    if (address)
        param.set("adr_KNX", *address);
    return myConnections.sendValue(int_ID(), param, numberText(valeur() + offset));
}

} // namespace lumo
