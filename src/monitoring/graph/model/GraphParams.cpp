#include "monitoring/graph/model/GraphParams.h"

#include "platform/Numbers.h"
#include "shell/services/Globals.h"

namespace lumo {

GraphParams::GraphParams(const ControlParams& params)
{
    const QMap<QString, InfoType> kinds = {{"value", InfoType::value},
                                           {"cumulative", InfoType::cumulative},
                                           {"switch", InfoType::onOff},
                                           {"hvac", InfoType::hvac}};
    infoType = kinds.value(params.text("infoType"), InfoType::unknown);
    if (!isQuantity())
        return;
    precision = numberOr(params.number("precision"), 1);
    factor = numberOr(params.number("factor"), 1);
    offset = numberOr(params.number("offset"), 0);
    unit = params.label("unit");
}

QString GraphParams::shown(double value) const
{
    return figureText(value, roundHalfUp(std::log10(1 / precision)));
}

QString figureText(double value, double digits)
{
    if (!std::isfinite(value))
        return noFigure;
    // Digits are cut off, so 100.3 - 100.1 would show as 0.1 if its rounding error were left in.
    constexpr double grain = 1e9;
    return Globals.setValeurAff(std::abs(value) < 1e6 ? roundHalfUp(value * grain) / grain : value, digits);
}

} // namespace lumo
