/*
 * Derives from the reported mode and season which range the slider offers, which set-point counts
 * and where a write goes. modeOf picks a row of a fixed table, and rangeOf prefers the limits in
 * the parameters to those of the row. The constructor sets a first range, which follow() then
 * replaces with each status, unless version V2.0 has fixed it to Tmin and Tmax.
 */
#include "controls/sliders/SetpointRules.h"

namespace lumo {

struct SetpointRules::Mode {
    /// As it stands in the keys of the parameters; null for building protection, which has one fixed temperature.
    const char* name;
    // The limits that apply where the parameters hold no number.
    SliderRange heating;
    SliderRange cooling;
    /// The key that says how far the mode lies from comfort.
    const char* distanceKey;
    double ControlStatus::*setpoint;
};

const SetpointRules::Mode& SetpointRules::modeOf(const ControlStatus& status)
{
    static constexpr Mode comfort{"Comfort", {18, 24}, {18, 24}, nullptr, &ControlStatus::SetpointComfort};
    static constexpr Mode standby{"Standby", {16, 22}, {20, 26}, "dt_Reduit", &ControlStatus::SetpointStandby};
    static constexpr Mode night{"Night", {14, 20}, {22, 28}, "dt_Nuit", &ControlStatus::SetpointNight};
    static constexpr Mode protection{nullptr, {7, 7}, {35, 35}, nullptr, nullptr};
    // A status without a mode counts as standby, and so does a mode that has no case here.
    switch (status.HVACMode.value_or(HvacMode::Standby)) {
    case HvacMode::Comfort:
        return comfort;
    case HvacMode::Night:
        return night;
    case HvacMode::BuildingProtection:
        return protection;
    default:
        return standby;
    }
}

SetpointRules::SetpointRules(const ControlParams& param)
    : param_(param), fixedRange_(param.text("version") == u"V2.0"),
      objectPerMode_(param.text("Model") == u"siemens-synco")
{
    if (fixedRange_) {
        range = {param.number("Tmin"), param.number("Tmax")};
        return;
    }
    ControlStatus assumed;
    assumed.HVACMode = param.text("viewMode") == u"1" ? HvacMode::Standby : HvacMode::Comfort;
    range = rangeOf(modeOf(assumed), AcMode::heating);
    if (objectPerMode_)
        target.address = param.text("adr_KNX_Standby");
}

void SetpointRules::follow(const ControlStatus& status)
{
    const Mode& mode = modeOf(status);
    if (!fixedRange_) {
        range = rangeOf(mode, status.ac_mode);
    } else if (mode.name && param_.text("cmdSetpointType") == u"base") {
        // Comfort has no distance key and gets 0. With dt_Nuit at 4, the night offset is 4 in
        // heating and -4 in cooling.
        const double distance = mode.distanceKey ? numberOr(param_.number(mode.distanceKey), 0) : 0;
        target.offset = status.ac_mode == AcMode::heating ? distance : -distance;
    }
    // Protection has no name and gets an empty address, which differs from no address at all: that
    // is left for controllers without an object per mode.
    if (objectPerMode_)
        target.address = mode.name ? param_.text(QString("adr_KNX_") + mode.name) : QString();
}

double SetpointRules::setpoint(const ControlStatus& status) const
{
    if (!objectPerMode_)
        return status.Setpoint;
    const Mode& mode = modeOf(status);
    // Protection has no field in the status. Its range holds a single value, so either end is the
    // fixed temperature.
    return mode.setpoint ? status.*mode.setpoint : rangeOf(mode, status.ac_mode).min;
}

SliderRange SetpointRules::rangeOf(const Mode& mode, AcMode season) const
{
    const bool heating = season == AcMode::heating;
    const SliderRange& standard = heating ? mode.heating : mode.cooling;
    if (!mode.name) {
        const double limit = temperature(heating ? "T_Frost" : "T_Overheating", standard.min);
        return {limit, limit};
    }
    // Completes keys such as Tmin_Night_Heating.
    const QString suffix = QString("_%1_%2").arg(mode.name, heating ? "Heating" : "Cooling");
    return {temperature("Tmin" + suffix, standard.min), temperature("Tmax" + suffix, standard.max)};
}

double SetpointRules::temperature(const QString& key, double standard) const
{
    // With a fixed range only setpoint() still leads here, for protection, and gets 7 in heating
    // or 35 in cooling.
    return fixedRange_ ? standard : numberOr(param_.number(key), standard);
}

} // namespace lumo
