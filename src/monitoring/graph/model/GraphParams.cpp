/*
 * Reads a graph's settings from its project parameters and formats values by them. A kind that
 * isn't in the map becomes unknown.
 */
#include "monitoring/graph/model/GraphParams.h"

#include "platform/Numbers.h"
#include "shell/services/Figures.h"

namespace lumo {

GraphParams::GraphParams(const ControlParams& params)
{
    const QMap<QString, InfoType> kinds = {{"value", InfoType::value},
                                           {"cumulative", InfoType::cumulative},
                                           {"switch", InfoType::onOff},
                                           {"hvac", InfoType::hvac}};
    infoType = kinds.value(params.text("infoType"), InfoType::unknown);
    // Other kinds keep factor 1 and offset 0, so GraphSeries can scale every value alike and leave
    // theirs unchanged.
    if (!isQuantity())
        return;
    precision = numberOr(params.number("precision"), 1);
    factor = numberOr(params.number("factor"), 1);
    offset = numberOr(params.number("offset"), 0);
    unit = params.label("unit");
}

QString GraphParams::shown(double value) const
{
    return figureText(value, digitsOfStep(precision));
}

QString figureText(double value, double digits)
{
    // Catches NaN and infinities before they are cut to digits.
    return std::isfinite(value) ? cutFigure(value, digits) : noFigure;
}

} // namespace lumo
