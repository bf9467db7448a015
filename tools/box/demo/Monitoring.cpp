/*
 * Builds pages whose tiles repeat readings that other functions of the house own. Both builders
 * look up sensors or meters by place and name and pass pointers to addTile, which binds the tile
 * to their "value" points and gives it a graph. The sensors and meters must therefore be in the
 * project before furnishMonitoring is called.
 */
#include "box/demo/Monitoring.h"

#include "box/demo/Graphs.h"

namespace lumo::box {
namespace {

/// It has no name, and so bears that of its kind. Its graph is that of its first sensor.
Function& addTile(Group& group, const char* kind, const std::vector<const Function*>& sensors, const Params& own)
{
    // The points keep the order of the sensors, and the callers' numbered units count on it: for
    // the wind, "unit_1" belongs to the speed and "unit_2" to the direction.
    std::vector<Point> points;
    for (const Function* sensor : sensors)
        points.push_back((*sensor)["value"]);
    Function& tile = group.function("", showsEach(points) + Params{{"Cmd_Type", kind}} + own);
    // The list must not be empty, as front() of an empty vector is undefined.
    addGraph(tile, *sensors.front());
    return tile;
}

void furnishWeather(Project& house)
{
    const auto sensor = [&](const char* name) { return &house.function("Villa", name); };
    const Params rainTexts{{"TXT_ON", "Raining"}, {"TXT_OFF", "Dry"}};

    Group& station = house.place("Villa").category("weather").group("Weather station");
    addTile(station, "Sun_Azimuth_1", {sensor("Sun azimuth")}, {{"unit", "°"}, {"angle_F", 200}});
    addTile(station, "Sun_Elevation_1", {sensor("Sun elevation")}, {{"unit", "°"}});
    addTile(station, "Sun_Intensity_1", {sensor("Sunshine"), sensor("Daylight")},
            {{"unit_1", "klx"}, {"unit_2", "lx"}});
    addTile(station, "Wind_1", {sensor("Wind speed"), sensor("Wind direction")}, {{"unit_1", "m/s"}, {"unit_2", "°"}});
    addTile(station, "Temperatur_1", {sensor("Outdoor temperature")}, {{"unit", "°C"}});
    addTile(station, "Rain_2", {sensor("Rain"), sensor("Humidity")}, rainTexts);

    Group& roof = house.place("Roof terrace").category("weather").group("Roof");
    addTile(roof, "Sun_Intensity_2", {sensor("Sunshine")}, {{"unit", "klx"}});
    // The station's tile gives the same sensor in m/s, so the factor converts it: 10 m/s reads 36
    // km/h.
    addTile(roof, "Wind_2", {sensor("Wind speed")}, {{"unit", "km/h"}, {"factor", 3.6}});
    addTile(roof, "Rain_1", {sensor("Rain")}, rainTexts);
}

void furnishEnergy(Project& house)
{
    Group& meters = house.place("Villa").category("energy").group("Meters");
    const auto add = [&](const char* kind, const char* name, double price, double objective) -> Function& {
        const Function& meter = house.function("Plant room", name);
        Params own{{"unit", meter.params.text("unit")}, {"precision", 0.1}, {"currency", "€"}, {"unit_price", price}};
        // The months share one objective, under the keys "obj_0" to "obj_11".
        for (int month = 0; month < 12; ++month)
            own[QString("obj_%1").arg(month)] = objective;
        return addTile(meters, kind, {&meter}, own);
    };
    add("Electricity", "Electricity", 0.29, 480);
    add("Water", "Water", 4.1, 12);
    // The tile would otherwise bear the name of its kind.
    add("Gaz", "Gas", 1.15, 165).name = "Gas heating";
}

} // namespace

void furnishMonitoring(Project& house)
{
    furnishWeather(house);
    furnishEnergy(house);
}

} // namespace lumo::box
