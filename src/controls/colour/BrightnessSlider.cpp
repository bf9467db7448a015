/*
 * Splits a reported colour into brightness, which the slider moves, and hue, which is kept and
 * combined with it again for writes and scene steps.
 */
#include "controls/colour/BrightnessSlider.h"

#include "connections/myConnections.h"
#include "controls/colour/ColourStep.h"

namespace lumo {

void BrightnessSlider::merge(const ValueEvent& report)
{
    myConnections.setStatusRGB(report, param, *this);
}

void BrightnessSlider::calculateColor()
{
    if (const std::optional<ReportedLight> light = lightOf(objStatus, wiring.withWhite)) {
        value = light->brightness;
        // A light that is off reports no hue, so the last one stays for when it is dimmed up
        // again.
        hue_ = light->hue.value_or(hue_);
    }
}

std::optional<BrightnessSlider::Setting> BrightnessSlider::setting() const
{
    return std::isfinite(value) ? std::optional<Setting>(v_send()) : std::nullopt;
}

QString BrightnessSlider::write()
{
    return myConnections.sendRGB(int_ID(), param, v_send(), wiring.form);
}

SliderStep BrightnessSlider::sceneStep() const
{
    return colourStep(v_send(), wiring.DPT);
}

} // namespace lumo
