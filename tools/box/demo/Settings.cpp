/*
 * Builds the settings page of the villa from limits, the house mode and a switch. Each value is a
 * channel, so the tile shows the status while the panel writes the command, and the simulated
 * actuator carries the one over to the other.
 */
#include "box/demo/Settings.h"

#include "box/demo/Heating.h"
#include "box/demo/Lights.h"
#include "box/demo/Panels.h"

namespace lumo::box {
namespace {

// The same `scale` goes to the tile and to the slider, so that both agree on range, unit and step.
void addLimit(Group& group, const QString& name, double start, const Params& scale)
{
    Function& limit = group.function(name);
    const Channel value = addChannel(limit, "value", "9.001", start);
    limit.params = shows(value.status) + scale + Params{{"Cmd_Type", "value"}};
    titledPanel(limit).group("sliderGroup").control("Value", cardCentre, 260, value.keys() + scale + sliderKeys("Set"));
}

void addHouseMode(Group& group)
{
    Function& tile = group.function("House mode");
    const Channel mode = addChannel(tile, "mode", "20.102", int(HvacMode::Auto));
    tile.params = showsEach({mode.status}) + Params{{"Cmd_Type", "hvac"}};

    // Every key writes to the same command point and differs in the mode it sends.
    const auto key = [&](HvacMode choice, Pictogram picture) { return writes(mode.command, choice) + symbol(picture); };
    Panel& panel = titledPanel(tile);
    panel.group("infoGroup").control("HVAC_Mode", cardCentre, 170, shows(mode.status));
    // Auto has a line to itself; the three fixed modes share the next one, a third each.
    addButtonLine(panel, 280, {writes(mode.command, HvacMode::Auto) + caption("AUTO")});
    addButtonLine(panel, 345,
                  {key(HvacMode::Comfort, Pictogram::Comfort), key(HvacMode::Standby, Pictogram::Standby),
                   key(HvacMode::Night, Pictogram::Night)});
}

} // namespace

void furnishSettings(Project& house)
{
    Category& settings = house.place("Villa").category("settings");
    addLimit(settings.group("Blinds"), "Wind limit", 10, range(4, 20, 1, "m/s"));
    addLimit(settings.group("Blinds"), "Sun limit", 40, range(10, 90, 5, "klx"));
    addLimit(settings.group("Heating"), "Hot water target", 56, range(40, 70, 1, "°C"));
    addHouseMode(settings.group("Heating"));
    // addSwitch makes the tile and its panel; the type of the tile is added to its keys
    // afterwards.
    addSwitch(settings.group("Heating"), "Summer operation", false).params["Cmd_Type"] = "switch";
}

} // namespace lumo::box
