/*
 * Builds the alarm's code pads, whose state is a channel that the simulated actuator confirms, and
 * the groups of the intercom page.
 */
#include "box/demo/Security.h"

#include "box/demo/Panels.h"

namespace lumo::box {

Function& addAlarm(Group& group, const QString& name, bool armed)
{
    Function& alarm = group.function(name);
    const Channel state = addChannel(alarm, "armed", "1.001", armed);
    const Point user = alarm.point("user", "5.010");
    // The tile shows the state but cannot change it; arming and disarming go through the pad.
    alarm.params = shows(state.status);
    // The pad writes to two addresses, the state's command and the user, and reads the state back
    // from the status.
    titledPanel(alarm)
        .group("codeGroup")
        .control("Code_1", cardCentre, 275,
                 addresses("", {state.command, user}) + shows(state.status) +
                     Params{{"code_1", "1234"}, {"code_2", "9876"}});
    return alarm;
}

void furnishSecurity(Project& house)
{
    Group& zones = house.place("Villa").category("security").group("Alarm");
    addAlarm(zones, "Whole house", false);
    addAlarm(zones, "Basement", true);
    addAlarm(house.place("Guest house").category("security").group("Alarm"), "Guest house", true);

    Category& intercom = house.place("Hall").category("intercom");
    intercom.group("Front door");
    intercom.group("Drive gate");
}

} // namespace lumo::box
