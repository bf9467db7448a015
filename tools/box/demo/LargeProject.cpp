/*
 * Generates an office park of numbered dimmers. The running number decides where each one goes: 20
 * dimmers fill a room, 10 rooms a floor and 5 floors a building. A new place is opened when the
 * number reaches its first dimmer, so the loop can work on the last building, floor and room.
 */
#include "box/demo/DemoHouse.h"
#include "box/house/Bus.h"

namespace lumo::box {
namespace {

constexpr int functionsPerRoom = 20;
constexpr int roomsPerFloor = 10;
constexpr int floorsPerBuilding = 5;

void addPlainDimmer(Group& group, int number)
{
    Function& dimmer = group.function(QString("Light %1").arg(number + 1));
    const Point power = dimmer.point("switch", "1.001");
    const Point brightness = dimmer.point("brightness", "5.001");
    // Spreads the start values over 0 to 100: number 14 gives 98, and number 15 gives 105 % 101 =
    // 4.
    const Point status = dimmer.point("brightness status", "5.001", number * 7 % 101);
    dimmer.simulate([=](Bus& bus) {
        bus.mirror(brightness, status);
        bus.listen(power, [=, &bus](double on) { bus.send(status, on * 100); });
    });
    dimmer.params = writes(power) + shows(status) + Params{{"statusType", "dimmer"}, {"Cmd_Type", "Dimmer"}};
    dimmer.panel()
        .group("sliderGroup")
        .control("Light", 215, 250,
                 writes(brightness) + shows(status) +
                     Params{{"v_min", 0}, {"v_max", 100}, {"precision", 1}, {"unit", "%"}, {"cursor_txt", "Light"}});
}

} // namespace

Project largeProject(int functions)
{
    Project park;
    // Number 1000, for example, is in room 50 and floor 5, both counted from 0. It opens "Building
    // 2", "Floor 4" and "Office 51".
    for (int number = 0; number < functions; ++number) {
        const int room = number / functionsPerRoom;
        const int floor = room / roomsPerFloor;
        const bool newRoom = number % functionsPerRoom == 0;
        const bool newFloor = newRoom && room % roomsPerFloor == 0;
        if (newFloor && floor % floorsPerBuilding == 0)
            park.building(QString("Building %1").arg(floor / floorsPerBuilding + 1));
        // Number 0 opens a building, a floor and a room, so back() finds an element from the first
        // pass on.
        Place& building = park.buildings.back();
        // Storeys are added from the top down, from 4 to 0.
        if (const int storey = floorsPerBuilding - 1 - floor % floorsPerBuilding; newFloor)
            building.floor(QString("Floor %1").arg(storey), QString::number(storey));
        if (newRoom)
            building.places.back().room(QString("Office %1").arg(room + 1));
        addPlainDimmer(building.places.back().places.back().category("light").group("Ceiling"), number);
    }
    return park;
}

} // namespace lumo::box
