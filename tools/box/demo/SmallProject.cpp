/*
 * Builds a small flat with one or two functions to a room, as a project of its own beside the demo
 * house. It uses the same helpers for lights, blinds, heating and readings, and returns the
 * finished project by value.
 */
#include "box/demo/Blinds.h"
#include "box/demo/DemoHouse.h"
#include "box/demo/Heating.h"
#include "box/demo/Information.h"
#include "box/demo/Lights.h"

namespace lumo::box {

Project smallProject()
{
    Project flat(Navigation::Version1);
    // The places are held by reference, here and below: furnishing a copy would leave `flat`
    // empty.
    Place& home = flat.building("Flat");
    addReading(home.category("info").group("Outside"), "Temperature", {"9.001", 8.4, "°C", 0.1});

    Place& upstairs = home.floor("Upstairs");
    // The only floor with an order of its own; the others keep the default.
    upstairs.order = 5;
    Place& bedroom = upstairs.room("Bedroom");
    addSwitch(bedroom.category("light").group("Lights"), "Bedside lamp", false);
    addBlind(bedroom.category("blind").group("Window"), "Shutter", BlindKind::Roller, 100);

    Place& downstairs = home.floor("Downstairs");
    Place& livingRoom = downstairs.room("Living room");
    addDimmer(livingRoom.category("light").group("Lights"), "Ceiling", 60);
    addColourLight(livingRoom.category("light").group("Lights"), "Shelf", {100, 40, 0});
    addBlind(livingRoom.category("blind").group("Window"), "Blind", BlindKind::Slat, 40, 60);
    addThermostat(livingRoom.category("ac").group("Thermostat"), "Radiator", 20.8);
    addSwitch(downstairs.room("Kitchen").category("light").group("Lights"), "Worktop", true);

    addSwitch(home.floor("Cellar").room("Store").category("light").group("Lights"), "Ceiling", false);
    return flat;
}

} // namespace lumo::box
