/*
 * Furnishes doors, gates, sockets, a sprinkler and the villa's automatic functions. The local
 * helpers differ mainly in what the tile may do: a gate's tile gets command and status, the
 * sprinkler's can only start, and the door opener's only shows the state. Whatever the tile leaves
 * out is done from the panel. The plain switches come from addSwitch.
 */
#include "box/demo/Commands.h"

#include "box/demo/Lights.h"
#include "box/demo/Panels.h"
#include "box/house/Bus.h"

namespace lumo::box {
namespace {

void addGate(Group& group, const QString& name)
{
    Function& gate = group.function(name);
    const Channel open = addChannel(gate, "open", "1.009", 0);
    // The tile takes the channel's command and status together, while the panel has a separate key
    // for each direction.
    gate.params = open.keys() + Params{{"statusType", "switch"}};

    Panel& panel = titledPanel(gate);
    panel.group("infoGroup")
        .control("Value_2", cardCentre, 200,
                 shows(open.status) + Params{{"value_1", 0}, {"txt_1", "Closed"}, {"value_2", 1}, {"txt_2", "Open"}});
    addButtonLine(panel, 300, {writes(open.command, 0) + caption("Close"), writes(open.command, 1) + caption("Open")});
}

/// It acts for as long as its key is held.
void addDoorOpener(Group& group, const QString& name)
{
    Function& door = group.function(name);
    const Channel strike = addChannel(door, "strike", "1.001", 0);
    // No command is given to the tile, so the door cannot be opened by a tap on the page.
    door.params = shows(strike.status) + Params{{"statusType", "switch_1_PR"}};

    Panel& panel = titledPanel(door);
    panel.group("iconGroup")
        .control("stIcon", cardCentre, 200,
                 shows(strike.status) + symbol(Pictogram::Unlocked) + Params{{"as_KNX_status", 1}});
    // Pressing sends 1 and letting go sends 0. Without the release value the strike would stay on
    // after the key is let go.
    panel.group("btnSimple")
        .control("160x51", cardCentre, 300,
                 writes(strike.command, 1) + caption("Open") + Params{{"f_release", 1}, {"v_send_release", 0}});
}

/// One tap starts it; only its panel stops it.
void addSprinkler(Group& group, const QString& name)
{
    Function& sprinkler = group.function(name);
    const Channel water = addChannel(sprinkler, "switch", "1.001", 0);
    const Channel minutes = addChannel(sprinkler, "duration", "5.010", 15);
    // The tile always writes 1, so a second tap cannot turn the water off; 0 is sent by the stop
    // key of the panel.
    sprinkler.params = writes(water.command, 1) + shows(water.status) + Params{{"statusType", "switch_1"}};

    Panel& panel = titledPanel(sprinkler);
    // The initial 15 fits the slider's range of 5 to 60 and its steps of 5.
    panel.group("sliderGroup")
        .control("Value", cardCentre, 235, minutes.keys() + range(5, 60, 5, "min") + sliderKeys("Time"));
    panel.group("btnSimple", cardCentre, 468)
        .control("94x51", -55, 0, writes(water.command, 0) + symbol(Pictogram::Stop))
        .control("94x51", 55, 0, writes(water.command, 1) + symbol(Pictogram::Play));
}

} // namespace

void furnishCommands(Project& house)
{
    // The return type has to be spelled out: plain deduction would return a copy of the group, and
    // functions added to it would not reach the house.
    const auto in = [&](const QString& place, const QString& group) -> Group& {
        return house.place(place).category("command").group(group);
    };
    addDoorOpener(in("Hall", "Doors"), "Front door");
    addGate(in("Garage", "Doors"), "Garage door");
    addSwitch(in("Garage", "Sockets"), "Car charger", true);
    addSwitch(in("Kitchen", "Sockets"), "Coffee machine", true);
    addSwitch(in("Terrace", "Garden"), "Fountain", false);
    addSprinkler(in("Terrace", "Garden"), "Sprinkler");
    addSwitch(in("Sauna", "Stove"), "Sauna stove", false);
    addGate(in("Villa", "Access"), "Drive gate");
    addDoorOpener(in("Villa", "Access"), "Garden door");

    Category& automatic = house.place("Villa").category("automatic");
    addSwitch(automatic.group("Blinds"), "Sun protection", true);
    addSwitch(automatic.group("Blinds"), "Close at dusk", false);
    addSwitch(automatic.group("Lights"), "Motion sensors", true);
    addSwitch(automatic.group("Lights"), "Holiday lighting", false);
}

} // namespace lumo::box
