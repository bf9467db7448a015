#include "connections/DecodedValue.h"

#include <algorithm>
#include <array>

namespace lumo {

HvacMode hvacModeNamed(QStringView name)
{
    static constexpr std::array<QStringView, 5> names = {u"Auto", u"Comfort", u"Standby", u"Night",
                                                         u"Building Protection"};
    return static_cast<HvacMode>(std::ranges::find(names, name) - names.begin());
}

} // namespace lumo
