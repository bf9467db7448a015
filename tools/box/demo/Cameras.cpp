/*
 * Furnishes the villa's camera page with pictures that the box's own camera service describes.
 * Plain cameras are just a picture address, while the garden camera also has a panel whose keys
 * carry steering commands. The page borrows an outdoor thermometer, so that function has to be in
 * the project before this runs.
 */
#include "box/demo/Cameras.h"

#include "box/Box.h"
#include "box/demo/Panels.h"
#include "box/services/CameraService.h"

namespace lumo::box {
namespace {

void addSteeredCamera(Group& group, const Function& thermometer)
{
    // The project is built before the box has its port, so this holds httpPortMark; Box::exported
    // passes the actual port on.
    const Params access{{"int_ID", urlInterface},
                        {"IP", Box::host},
                        {"port", httpPortMark},
                        {"conTyp", "user_pwd"},
                        {"username", CameraService::user},
                        {"pwd", CameraService::password}};
    // Each command repeats the host and login, so a control carries its complete access data.
    const auto command = [&](const char* function) {
        return access + Params{{"Manufacture", "axis"}, {"function", function}, {"v_max", 100}};
    };
    const auto preset = [&](int number, const QString& name) {
        return command("preset") + caption(name) + Params{{"n_preset", number}};
    };

    constexpr double middle = 145;
    Panel& panel =
        group.function("Garden", access + Params{{"camManufacture", "axis"}, {"compression", 30}, {"viewCmd", 1}})
            .panel();
    panel.group("moveGroup", middle).control("Move", 0, 132, command("move")).control("H_1", 0, 290, command("zoom"));
    addButtonLine(panel, 366, {preset(1, "House"), preset(2, "Garage"), preset(3, "Pool")}, LineSize::Small, middle);
    panel.group("infoGroup")
        .control("Value_1", middle, 458,
                 shows(thermometer["value"]) + Params{{"txt", "Outside"}, {"unit", "°C"}, {"precision", 0.1}});
}

} // namespace

Function& addCamera(Group& group, const QString& name, const QString& address)
{
    // There are no login parameters here, so the address alone has to lead to the picture.
    return group.function(name, {{"int_ID", urlInterface}, {"camManufacture", "std"}, {"URL_jpg", address}});
}

void furnishCameras(Project& house)
{
    Group& outside = house.place("Villa").category("camera").group("Outside");
    addSteeredCamera(outside, house.function("Villa", "Outdoor temperature"));
    addCamera(outside, "Entrance", CameraService::address("door"));
    addCamera(outside, "Drive", CameraService::address("drive"));
    addCamera(outside, "Pool", CameraService::address("pool"));
    addCamera(outside, "Lake", CameraService::address("lake"));
    // An entry for the case that a camera does not answer.
    addCamera(outside, "Boathouse", CameraService::deadAddress());
}

} // namespace lumo::box
