/*
 * Builds the demo project in two passes: first the buildings with their floors and rooms, then one
 * call for each topic that fills these places with tiles. The furnish functions look places up by
 * name, so the names given here are the keys they use, and the places must exist before the first
 * of those calls.
 */
#include "box/demo/DemoHouse.h"

#include "box/demo/Appliances.h"
#include "box/demo/Blinds.h"
#include "box/demo/Cameras.h"
#include "box/demo/Commands.h"
#include "box/demo/Heating.h"
#include "box/demo/Information.h"
#include "box/demo/Lights.h"
#include "box/demo/Monitoring.h"
#include "box/demo/Multimedia.h"
#include "box/demo/Scenes.h"
#include "box/demo/Security.h"
#include "box/demo/Settings.h"
#include "box/demo/Timers.h"
#include "box/demo/Ventilation.h"

namespace lumo::box {
namespace {

void addRooms(Place& floor, const QStringList& names)
{
    for (const QString& name : names)
        floor.room(name);
}

} // namespace

Project demoHouse()
{
    Project house;

    Place& villa = house.building("Villa");
    addRooms(villa.floor("Attic", "2"), {"Studio", "Roof terrace"});
    addRooms(villa.floor("First floor", "1"), {"Bedroom", "Children's room", "Bathroom", "Office"});
    addRooms(villa.groundFloor("Ground floor", "GF"), {"Living room", "Kitchen", "Dining room", "Hall", "Terrace"});
    addRooms(villa.floor("Basement", "-1"), {"Home cinema", "Garage", "Laundry"});
    // Each cellar room passes a second text of its own, which addRooms has no place for, so they
    // are added one by one.
    Place& cellar = villa.floor("Cellar", "-2");
    cellar.room("Wine cellar", "C1");
    cellar.room("Plant room", "C2");

    Place& guestHouse = house.building("Guest house", "Guests");
    addRooms(guestHouse.floor("Loft", "1"), {"Guest room", "Shower room"});
    addRooms(guestHouse.groundFloor("Garden level", "GF"), {"Lounge", "Sauna"});

    furnishLights(house);
    furnishBlinds(house);
    // Has to run before furnishInformation, which looks up the living room's "Floor heating" and
    // shows its addresses.
    furnishHeating(house);
    furnishVentilation(house);
    furnishCommands(house);
    furnishMultimedia(house);
    furnishAppliances(house);
    furnishSecurity(house);
    furnishInformation(house);
    furnishMonitoring(house);
    furnishCameras(house);
    furnishSettings(house);
    furnishScenes(house);
    furnishTimers(house);
    return house;
}

} // namespace lumo::box
