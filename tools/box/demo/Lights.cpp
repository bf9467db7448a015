/*
 * Builds the light tiles and their panels, and simulates how the lights answer commands. Each kind
 * of light has a function that creates its addresses and composes the parameters of tile and panel
 * from them. Lights with levels share simulatePower, which turns a switch command into values for
 * the level addresses and remembers the earlier ones. furnishLights fills the rooms before it adds
 * the central switches, because addCentralSwitch collects the addresses of the lights it finds
 * there.
 */
#include "box/demo/Lights.h"

#include "box/demo/Panels.h"
#include "box/house/Bus.h"

namespace lumo::box {
namespace {

void addOnOffLine(Panel& panel, double y, const Point& power)
{
    addButtonLine(panel, y, {writes(power, 0) + caption("OFF"), writes(power, 1) + caption("ON")});
}

/// Switching on brings back the levels that the channels had when they were switched off.
void simulatePower(Function& light, const Point& power, const std::vector<Point>& levels)
{
    light.simulate([=](Bus& bus) {
        // Starts at 100, so a light that was dark from the beginning comes on at full level. The
        // shared pointer lets the lambda change the levels although its captures are const, and
        // copies of the lambda share one memory.
        const auto remembered = std::make_shared<std::vector<double>>(levels.size(), 100);
        bus.listen(power, [=, &bus](double on) {
            // Decided before the loop, which changes the levels it depends on. If one channel is
            // lit, all are remembered, zeros included, so {80, 40, 0} comes back as the same
            // colour. If all are dark, a second OFF leaves the memory as it is. An ON for a light
            // that is already lit sends its present levels again.
            const bool lit = std::ranges::any_of(levels, [&](const Point& level) { return bus.value(level) > 0; });
            for (size_t index = 0; index < levels.size(); ++index) {
                if (lit)
                    (*remembered)[index] = bus.value(levels[index]);
                bus.send(levels[index], on ? (*remembered)[index] : 0);
            }
        });
    });
}

Group& lights(Project& house, const QString& place, const QString& group = "Lights")
{
    return house.place(place).category("light").group(group);
}

/// One tile for all lights of a floor. It writes to each of them and shows the share that is on.
void addCentralSwitch(Project& house, const QString& building, const QString& floor)
{
    std::vector<Point> switches;
    std::vector<Point> states;
    for (Place& room : house.place(floor).places) {
        for (const Group& group : room.category("light").groups) {
            for (const Function& light : group.functions) {
                // Each kind of light in this file creates "switch". A new kind that is put into a
                // "light" page needs that address too.
                switches.push_back(light["switch"]);
                // Lights made by addColourLight and addWhiteAndColourStrip have no "switch
                // status". They are switched with the rest but add nothing to the states.
                if (light.points.contains("switch status"))
                    states.push_back(light["switch status"]);
            }
        }
    }
    const Params all = addresses("", switches) + Params{{"dt", 50}};
    Function& central = lights(house, building, "Whole floors").function(floor);
    central.params = all + addresses("_status", states) + Params{{"statusType", "switch"}};
    // Both buttons write to the same list of addresses as the tile and differ in the value they
    // send.
    addButtonLine(titledPanel(central), 250,
                  {all + Params{{"v_send", 0}, {"txt", "OFF"}}, all + Params{{"v_send", 1}, {"txt", "ON"}}});
}

} // namespace

Function& addSwitch(Group& group, const QString& name, bool on)
{
    Function& light = group.function(name);
    const Channel power = addChannel(light, "switch", "1.001", on);
    light.params = power.keys() + Params{{"statusType", "switch"}};

    Panel& panel = titledPanel(light);
    panel.group("infoGroup")
        .control("Value_2", cardCentre, 200,
                 shows(power.status) + Params{{"value_1", 0}, {"txt_1", "OFF"}, {"value_2", 1}, {"txt_2", "ON"}});
    addOnOffLine(panel, 300, power.command);
    return light;
}

Function& addDimmer(Group& group, const QString& name, double brightness)
{
    Function& light = group.function(name);
    const Point power = light.point("switch", "1.001");
    // The start value has to agree with the brightness: 20 counts as on, 0 as off.
    const Point powerStatus = light.point("switch status", "1.001", brightness > 0);
    const Channel level = addChannel(light, "brightness", "5.001", brightness);
    simulatePower(light, power, {level.status});
    light.simulate([=](Bus& bus) {
        // The switch status is derived from the level and not from the switch command, so it also
        // follows a level that is changed without the switch: 25 reports on, 0 reports off.
        bus.listen(level.status, [=, &bus](double percent) { bus.update(powerStatus, percent > 0); });
    });
    // The tile writes the switch but shows the level, so it can tell a dimmed light from a full
    // one.
    light.params = writes(power) + shows(level.status) + Params{{"statusType", "dimmer"}};

    Panel& panel = titledPanel(light);
    panel.group("sliderGroup")
        .control("Light", cardCentre, 215, level.keys() + range(0, 100, 1, "%") + sliderKeys("Light"));
    std::vector<Params> presets;
    // Only %1 is replaced in the caption. The second percent sign stays, which gives "25 %".
    for (const int percent : {25, 50, 75})
        presets.push_back(writes(level.command, percent) + caption(QString("%1 %").arg(percent)));
    addButtonLine(panel, 410, presets, LineSize::Small);
    addOnOffLine(panel, 468, power);
    return light;
}

Function& addColourLight(Group& group, const QString& name, Colour colour, bool packed)
{
    Function& light = group.function(name);
    const Point power = light.point("switch", "1.001");
    const Point whole = light.point("colour", "232.600");
    const Channel red = addChannel(light, "red", "5.001", colour[0]);
    const Channel green = addChannel(light, "green", "5.001", colour[1]);
    const Channel blue = addChannel(light, "blue", "5.001", colour[2]);
    // Red, green, blue is also the order of the digits in the packed colour, and the listener
    // below relies on it.
    const std::vector levels = {red.status, green.status, blue.status};
    simulatePower(light, power, levels);
    light.simulate([=](Bus& bus) {
        bus.listen(whole, [=, &bus](double bits) {
            // The packed value becomes hex text with two digits for each channel. From "FF8000",
            // red gets "FF", green "80" and blue "00". The digits are sent as text to the plain
            // address, unlike the numbers that simulatePower sends.
            const QString hex = encode(bits, whole.type);
            for (int index = 0; index < 3; ++index)
                bus.send(levels[index].address, hex.mid(2 * index, 2));
        });
    });
    light.params = writes(power) + showsEach(levels) + Params{{"statusType", "rgb_color"}, {"RGB_Type", "RGB"}};

    const Params channels =
        addresses("_R", {red.command}) + addresses("_G", {green.command}) + addresses("_B", {blue.command});
    // A packed light writes the whole colour to one address, the other kind writes each channel to
    // its own. The levels are shown channel by channel in both cases.
    const Params keys =
        (packed ? writes(whole) : channels) + showsEach(levels) + Params{{"cmd_RGB_Type", packed ? "RGB" : "3x1"}};
    Panel& panel = titledPanel(light);
    panel.group("colorGroup").control("Cycle_1", cardCentre, 200, keys);
    panel.group("sliderGroup")
        .control("H_RGB", cardCentre, 394, keys + range(0, 100, 1, "%") + Params{{"display_text", "Level"}});
    addOnOffLine(panel, 468, power);
    return light;
}

Function& addWhiteAndColourStrip(Group& group, const QString& name, Colour colour, double white)
{
    Function& light = group.function(name);
    const Point power = light.point("switch", "1.001");
    // The order has to match the suffixes in the loop below, and white has to stay last because
    // its slider takes channels.back().
    const std::vector channels = {
        addChannel(light, "red", "5.001", colour[0]), addChannel(light, "green", "5.001", colour[1]),
        addChannel(light, "blue", "5.001", colour[2]), addChannel(light, "white", "5.001", white)};
    Params keys;
    std::vector<Point> levels;
    for (const auto suffix : {"_R", "_G", "_B", "_W"}) {
        // The number of levels collected so far is the index of the next channel: 0 for "_R", 3
        // for "_W". The push at the end of the loop moves it on, so it has to stay behind this
        // lookup.
        const Channel& channel = channels[levels.size()];
        keys += addresses(suffix, {channel.command});
        levels.push_back(channel.status);
    }
    // The simulation copies the list, so it has to be complete by now.
    simulatePower(light, power, levels);
    const Params status = showsEach(levels) + Params{{"RGB_Type", "RGBW"}};
    light.params = writes(power) + status + Params{{"statusType", "rgb_color"}};

    const Params scale = range(0, 100, 1, "%");
    Panel& panel = titledPanel(light);
    // The colour slider gets the addresses of all channels, white included. The second slider
    // works on white alone.
    panel.group("sliderGroup")
        .control("RGB", leftColumn, 235, keys + showsEach(levels) + scale + sliderKeys("Colour"))
        .control("Light", rightColumn, 235, channels.back().keys() + scale + sliderKeys("White"));
    addOnOffLine(panel, 468, power);
    return light;
}

void furnishLights(Project& house)
{
    addDimmer(lights(house, "Studio"), "Track lights", 0);
    addSwitch(lights(house, "Studio"), "Easel lamp", false);
    addSwitch(lights(house, "Roof terrace"), "Railing", false);

    addDimmer(lights(house, "Bedroom"), "Ceiling", 0);
    addDimmer(lights(house, "Bedroom"), "Bedside left", 20);
    addDimmer(lights(house, "Bedroom"), "Bedside right", 0);
    addSwitch(lights(house, "Bedroom"), "Wardrobe", true);
    addDimmer(lights(house, "Children's room"), "Ceiling", 80);
    // The last argument makes this light packed: its panel writes to "colour" instead of to three
    // addresses.
    addColourLight(lights(house, "Children's room"), "Night light", {20, 0, 60}, true);
    addDimmer(lights(house, "Bathroom"), "Ceiling", 0);
    addSwitch(lights(house, "Bathroom"), "Mirror", true);
    addDimmer(lights(house, "Office"), "Ceiling", 100);
    addSwitch(lights(house, "Office"), "Desk lamp", true);

    addDimmer(lights(house, "Living room", "Ceiling"), "Ceiling spots", 60);
    addSwitch(lights(house, "Living room", "Ceiling"), "Chandelier", false);
    addSwitch(lights(house, "Living room", "Ambience"), "Floor lamp", true);
    addDimmer(lights(house, "Living room", "Ambience"), "Wall lights", 40);
    addColourLight(lights(house, "Living room", "Ambience"), "Cove light", {80, 40, 0});
    addDimmer(lights(house, "Living room", "Ambience"), "Reading lamp", 0);
    addDimmer(lights(house, "Kitchen"), "Ceiling", 80);
    addSwitch(lights(house, "Kitchen"), "Worktop", true);
    addDimmer(lights(house, "Kitchen"), "Island", 40);
    addDimmer(lights(house, "Dining room"), "Pendant", 20);
    addSwitch(lights(house, "Dining room"), "Cabinet", false);
    addWhiteAndColourStrip(lights(house, "Dining room"), "Sideboard", {60, 20, 0}, 40);
    addSwitch(lights(house, "Hall"), "Ceiling", false);
    addSwitch(lights(house, "Hall"), "Stairs", true);
    addSwitch(lights(house, "Terrace"), "Wall lanterns", false);
    addColourLight(lights(house, "Terrace"), "Pool", {0, 60, 100});

    addDimmer(lights(house, "Home cinema"), "Ceiling", 0);
    addColourLight(lights(house, "Home cinema"), "Starry sky", {0, 20, 40});
    for (const auto room : {"Garage", "Laundry", "Wine cellar", "Plant room", "Shower room"})
        addSwitch(lights(house, room), "Ceiling", false);

    addDimmer(lights(house, "Guest room"), "Ceiling", 0);
    addSwitch(lights(house, "Guest room"), "Bedside", false);
    addDimmer(lights(house, "Lounge"), "Ceiling", 40);
    addSwitch(lights(house, "Lounge"), "Kitchenette", true);
    addColourLight(lights(house, "Sauna"), "Bench", {100, 20, 0});

    // addCentralSwitch takes a copy of the addresses it finds, so a light that is added to one of
    // these rooms further down would be left out.
    for (const auto floor : {"Attic", "First floor", "Ground floor", "Basement"})
        addCentralSwitch(house, "Villa", floor);
    // The outside lights belong to the villa itself and not to a room on a floor, so no central
    // switch reaches them.
    addSwitch(lights(house, "Villa", "Outside"), "Porch", true);
    addDimmer(lights(house, "Villa", "Outside"), "Garden path", 0);
    for (const auto floor : {"Loft", "Garden level"})
        addCentralSwitch(house, "Guest house", floor);
}

} // namespace lumo::box
