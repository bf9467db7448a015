/*
 * Turns a colour into a scene step and lists the datapoint types of its channels, joined by bars,
 * for a caller to hand in as the step's type.
 */
#include "controls/colour/ColourStep.h"

namespace lumo {

SliderStep colourStep(const RGBValue& colour, const QString& DPT)
{
    const QStringList channels = {numberText(colour._R), numberText(colour._G), numberText(colour._B)};
    return {QString("R :%1 G:%2 B:%3").arg(channels[0], channels[1], channels[2]), channels.join(u','), DPT};
}

QString channelTypes(const ControlParams& param)
{
    if (!param.has("DPT_KNX_R"))
        return {};
    QStringList types = {param.text("DPT_KNX_R"), param.text("DPT_KNX_G"), param.text("DPT_KNX_B")};
    // White is optional and comes last.
    if (param.has("DPT_KNX_W"))
        types << param.text("DPT_KNX_W");
    return types.join(u'|');
}

} // namespace lumo
