/*
 * Supplies one fixed table of page types, each with its usual name and logo.
 */
#include "box/project/CategoryKinds.h"

#include "shell/services/Pictogram.h"

namespace lumo::box {

const std::vector<CategoryKind>& categoryKinds()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and the callers share it. A new row belongs where its type should appear on display.
    // Type and name need not agree: "timer" is called Calendar and "timer_2" Clock.
    static const std::vector<CategoryKind> kinds = {
        {"light", "Light", Pictogram::Light},
        {"blind", "Blind", Pictogram::Blind},
        {"blind_solvaren", "Solvaren Blind", Pictogram::SlatsOpen},
        {"ac", "Heating", Pictogram::Thermometer},
        {"ventilation", "Ventilation", Pictogram::Ventilation},
        {"command", "Command", Pictogram::Command},
        {"automatic", "Automatic", Pictogram::Automatic},
        {"multimedia", "Multimedia", Pictogram::Multimedia},
        {"multimedia_VOSK", "Cinema", Pictogram::Television},
        {"scene", "Scene", Pictogram::Scene},
        {"presence", "Presence", Pictogram::Presence},
        {"absence", "Absence", Pictogram::Absence},
        {"timer", "Calendar", Pictogram::Calendar},
        {"timer_2", "Clock", Pictogram::WeekTimer},
        {"security", "Security", Pictogram::Security},
        {"camera", "Camera", Pictogram::Camera},
        {"intercom", "Intercom", Pictogram::Intercom},
        {"weather", "Weather", Pictogram::Weather},
        {"energy", "Energy", Pictogram::Energy},
        {"info", "Information", Pictogram::Info},
        {"settings", "Settings", Pictogram::Settings},
    };
    return kinds;
}

} // namespace lumo::box
