/*
 * Builds the tiles that show weather, meters, clock, contacts and room climate, and gives most of
 * their addresses a simulated course. addReading and addContact make a tile with the address
 * "value"; wander then moves that value at random within limits, while follow computes it from the
 * date and time. furnishInformation fills the groups first and adds the graphs at the end, because
 * addGraphs copies the parameters of the tiles it finds. The living room's climate tiles borrow
 * addresses from its thermostat, which must exist by then.
 */
#include "box/demo/Information.h"

#include "box/demo/Graphs.h"
#include "box/demo/Panels.h"
#include "box/house/Bus.h"

#include <numbers>

namespace lumo::box {
namespace {

using std::numbers::pi;

using Course = std::function<double(const QDateTime&)>;

// The address is copied into the lambda, so the simulation does not refer to the tile itself.
void wander(Function& sensor, double lowest, double highest, double step, qint64 periodMs)
{
    sensor.simulate([=, point = sensor["value"]](Bus& bus) { bus.wander(point, lowest, highest, step, periodMs); });
}

/// The value depends on the date and the time alone. In a quiet house it stays what it was at the start.
void follow(Function& sensor, const Course& course)
{
    sensor.simulate([course, point = sensor["value"]](Bus& bus) {
        const auto step = [=, &bus] { bus.update(point, course(Clock::localNow())); };
        // The first step runs at once, since the tiles that use this are created with 0 or without
        // a start value.
        step();
        bus.drift(5'000, step);
    });
}

// Counts the part of the hour as a fraction: 18:30 gives 18.5.
double hoursOf(const QDateTime& now)
{
    return now.time().msecsSinceStartOfDay() / 3'600'000.0;
}

// Adds a yearly and a daily wave, in degrees. The season runs from -23 on day 355 to about 23 half
// a year later, and the day adds -43 at midnight and 43 at noon. Noon on day 355 thus gives 20,
// and noon in midsummer 66.
double sunElevation(const QDateTime& now)
{
    const double season = -23 * std::cos(2 * pi * (now.date().dayOfYear() + 10) / 365);
    return season - 43 * std::cos(2 * pi * hoursOf(now) / 24);
}

// Follows the sine of the elevation: 30 degrees give 50. Below the horizon the sine is negative,
// and the result is held at 0.
double sunshine(const QDateTime& now)
{
    return std::max(0.0, 100 * std::sin(sunElevation(now) * pi / 180));
}

void addWeatherStation(Group& group)
{
    wander(addReading(group, "Outdoor temperature", {"9.001", 8.4, "°C", 0.1}), 4, 14, 0.1, 6'000);
    Function& wind = addReading(group, "Wind speed", {"9.005", 11.2, "m/s", 0.1});
    // The limits of 6 and 16 lie on either side of the trigger value, so the wind can cross it
    // both ways.
    wind.params += {{"trigger", 1}, {"triggerValue", 10}};
    wander(wind, 6, 16, 0.8, 2'000);
    wander(addReading(group, "Wind direction", {"5.003", 240, "°"}), 190, 300, 8, 3'000);
    addContact(group, "Rain", false, "Yes", "No");
    wander(addReading(group, "Humidity", {"9.007", 62, "%"}), 45, 85, 1, 9'000);
    follow(addReading(group, "Sunshine", {"9.004", 0, "klx", 0.1}), sunshine);
    // The cap is reached once sunshine is about 10, with the sun not quite 6 degrees high. The
    // value then stays at 999 until the sun is that low again.
    follow(addReading(group, "Daylight", {"9.004", 0, "lx"}),
           [](const QDateTime& now) { return std::min(999.0, 100 * sunshine(now)); });
    // Turns 15 degrees an hour from midnight, so noon gives 180 and 18:00 gives 270.
    follow(addReading(group, "Sun azimuth", {"14.007", 0, "°", 0.1}),
           [](const QDateTime& now) { return hoursOf(now) * 15; });
    follow(addReading(group, "Sun elevation", {"14.007", 0, "°", 0.1}), sunElevation);
}

void addMeter(Group& group, const QString& name, const QString& unit, double perDay)
{
    Function& meter = addReading(group, name, {"14.000", 0, unit, 0.01});
    // Replaces the "value" that addReading has set. addGraph passes this on as "infoType", so it
    // has to be in place before addGraphs runs.
    meter.params["Cmd_Type"] = "cumulative";
    // Takes the days since the month began: at noon on the 3rd these are 2.5, and 14.6 a day gives
    // 36.5. The count falls back to 0 with each new month.
    follow(meter, [perDay](const QDateTime& now) { return perDay * (now.date().day() - 1 + hoursOf(now) / 24); });
}

void addClock(Group& group)
{
    const auto add = [&](const QString& name, const char* kind, const QString& type, const Course& course) {
        Function& tile = group.function(name);
        tile.params = shows(tile.point("value", type)) + Params{{"Cmd_Type", kind}};
        follow(tile, course);
    };
    // Packs three bytes: weekday and hour share the highest, the minute follows, and the seconds
    // stay 0. Wednesday 14:05 gives 0x6E0500.
    add("Time", "time", "10.001", [](const QDateTime& now) {
        return now.date().dayOfWeek() << 21 | now.time().hour() << 16 | now.time().minute() << 8;
    });
    // Day, month and year take a byte each, and the year keeps its last two digits: 2031 becomes
    // 31.
    add("Date", "date", "11.001", [](const QDateTime& now) {
        return now.date().day() << 16 | now.date().month() << 8 | now.date().year() % 100;
    });
}

void addGraphs(Category& page)
{
    for (Group& group : page.groups) {
        for (Function& tile : group.functions) {
            // The clock tiles get no graph. The others serve as their own sensor.
            if (const QString kind = tile.params.text("Cmd_Type"); kind != "time" && kind != "date")
                addGraph(tile, tile);
        }
    }
}

} // namespace

Function& addReading(Group& group, const QString& name, const Reading& reading)
{
    Function& tile = group.function(name);
    tile.params = shows(tile.point("value", reading.type, reading.start)) +
                  Params{{"Cmd_Type", "value"}, {"unit", reading.unit}, {"precision", reading.precision}};
    return tile;
}

Function& addContact(Group& group, const QString& name, bool on, const QString& onText, const QString& offText)
{
    Function& tile = group.function(name);
    tile.params = shows(tile.point("value", "1.002", on)) +
                  Params{{"Cmd_Type", "switch"}, {"txt_ON", onText}, {"txt_OFF", offText}, {"unit", nullptr}};
    return tile;
}

void furnishInformation(Project& house)
{
    const auto in = [&](const QString& place, const QString& group) -> Group& {
        return house.place(place).category("info").group(group);
    };
    addClock(in("Villa", "Today"));
    addContact(in("Villa", "Doors and windows"), "Front door", false, "Open", "Closed").params["trigger"] = 1;
    addContact(in("Villa", "Doors and windows"), "Skylight", true, "Open", "Closed").params["trigger"] = 1;
    addWeatherStation(in("Villa", "Weather station"));

    const Function& thermostat = house.function("Living room", "Floor heating");
    Group& climate = in("Living room", "Climate");
    Function& temperature = climate.function("Temperature");
    // Takes over the thermostat's address instead of creating one. The tile needs no simulation
    // and shows what the thermostat's drift writes.
    temperature.points["value"] = thermostat["temperature"];
    temperature.params =
        shows(temperature["value"]) + Params{{"Cmd_Type", "value"}, {"unit", "°C"}, {"precision", 0.1}};
    climate.function("Heating mode", showsEach({thermostat["mode status"]}) + Params{{"Cmd_Type", "hvac"}});
    wander(addReading(climate, "Humidity", {"9.007", 44, "%"}), 38, 55, 0.5, 8'000);

    wander(addReading(in("Wine cellar", "Climate"), "Temperature", {"9.001", 12.3, "°C", 0.1}), 11, 13, 0.05, 9'000);
    wander(addReading(in("Wine cellar", "Climate"), "Humidity", {"9.007", 71, "%"}), 65, 78, 0.5, 9'000);

    addMeter(in("Plant room", "Meters"), "Electricity", "kWh", 14.6);
    addMeter(in("Plant room", "Meters"), "Water", "m³", 0.42);
    addMeter(in("Plant room", "Meters"), "Gas", "m³", 5.1);
    Function& boiler = addReading(in("Plant room", "Boiler"), "Hot water", {"9.001", 56, "°C"});
    boiler.params += {{"trigger", 1}, {"triggerType", "Inv"}, {"triggerValue", 45}};
    wander(boiler, 50, 60, 0.4, 6'000);
    addContact(in("Plant room", "Boiler"), "Burner", true, "ON", "OFF");

    // A place whose "info" page is filled above has to be named here to get its graphs.
    for (const char* place : {"Villa", "Living room", "Wine cellar", "Plant room"})
        addGraphs(house.place(place).category("info"));
}

} // namespace lumo::box
