/*
 * Sets up the ventilation of the demo house: each fan gets its addresses, a simulated behaviour
 * and a panel. A button writes a stage to the command address, the simulation hears the stage's
 * status and answers with a speed, and the air quality strays on its own.
 */
#include "box/demo/Ventilation.h"

#include "box/demo/Panels.h"
#include "box/house/Bus.h"

namespace lumo::box {

Function& addFan(Group& group, const QString& name, int stage)
{
    constexpr double turnsPerStage = 620;
    Function& fan = group.function(name);
    const Channel setting = addChannel(fan, "stage", "5.010", stage);
    const Point speed = fan.point("speed", "7.001", stage * turnsPerStage);
    // Stronger ventilation starts with better air, from 780 at stage 0 down to 510 at stage 3,
    // within the limits of the wandering below.
    const Point air = fan.point("air quality", "9.008", 780 - 90 * stage);
    fan.simulate([=](Bus& bus) {
        // The points are captured as copies, because the devices stay on the bus after this call
        // has returned.
        bus.listen(setting.status, [=, &bus](double chosen) { bus.send(speed, chosen * turnsPerStage); });
        bus.wander(air, 420, 1100, 12, 7'000);
    });
    fan.params = showsEach({setting.status});

    Panel& panel = titledPanel(fan);
    panel.group("infoGroup")
        .control("Ventilation_Mode", leftColumn, 150, showsEach({setting.status}) + caption("Stage"))
        .control("Ventilation_Speed", rightColumn, 150, shows(speed) + Params{{"txt", "Fan"}, {"unit", "rpm"}})
        .control("Aux", cardCentre, 260, shows(air) + Params{{"unit", "ppm"}});
    std::vector keys = {writes(setting.command, 0) + caption("OFF")};
    for (const int number : {1, 2, 3})
        keys.push_back(writes(setting.command, number) + caption(QString::number(number)));
    addButtonLine(panel, 380, keys);
    return fan;
}

void furnishVentilation(Project& house)
{
    const auto in = [&](const QString& place) -> Group& {
        return house.place(place).category("ventilation").group("Air");
    };
    addFan(in("Villa"), "Living areas", 2);
    addFan(in("Villa"), "Bedrooms", 1);
    addFan(in("Bathroom"), "Extractor", 0);
    addFan(in("Kitchen"), "Cooker hood", 1);
    addFan(in("Laundry"), "Dryer vent", 3);
    addFan(in("Shower room"), "Extractor", 0);
}

} // namespace lumo::box
