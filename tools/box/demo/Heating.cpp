/*
 * Simulates room thermostats and builds the tiles and panels that operate them. addThermostat
 * creates the addresses of a room, registers its simulation and derives the parameters from the
 * same model value, so the three stay in step. When the simulation starts, connect makes one
 * Thermostat for the room and subscribes it to the bus. A command changes the mode or a set-point,
 * and report then writes the state back to the status addresses; between commands, a periodic
 * drift moves the temperature and the valve.
 */
#include "box/demo/Heating.h"

#include "box/demo/Panels.h"
#include "box/house/Bus.h"

namespace lumo::box {
namespace {

constexpr double comfortSetpoint = 21;
constexpr double standbyDrop = 2;
constexpr double nightDrop = 4;
constexpr double frostSetpoint = 7;
constexpr qint64 driftMs = 5'000;

// Each name is also the name of an address, and with " status" added that of its status.
// statusKeys spells these names out, so a changed text has to be changed there too.
const std::pair<HvacMode, QString> adjustableModes[] = {
    {HvacMode::Comfort, "Comfort"}, {HvacMode::Standby, "Standby"}, {HvacMode::Night, "Night"}};

class Thermostat {
public:
    Thermostat(Bus& bus, const Function& function, ThermostatModel model, HvacMode mode)
        : bus_(bus), points_(function), model_(model), mode_(mode)
    {
        // The mode, set-point and valve addresses are created without a start value, so this first
        // report fills them before a command arrives.
        report();
    }

    // A number above 4, the value of Protection, leaves the mode as it is. The report goes out all
    // the same and repeats the mode that still holds.
    void setMode(double number)
    {
        if (number <= int(HvacMode::Protection))
            mode_ = HvacMode(qRound(number));
        report();
    }

    // In Base the number is the comfort set-point whatever the mode: 22 gives 20 for standby, 18
    // for night and 7 for protection. In the other models it replaces the set-point of the present
    // mode, which is comfort while the mode is Auto. Under Protection it is dropped, and the
    // report returns the unchanged 7.
    void setSetpoint(double degrees)
    {
        if (model_ == ThermostatModel::Base)
            setpoints_ = setpointsFor(degrees);
        else if (mode_ != HvacMode::Protection)
            setpoints_[activeMode()] = degrees;
        report();
    }

    void setSetpointOf(HvacMode mode, double degrees)
    {
        setpoints_[mode] = degrees;
        report();
    }

    void drift()
    {
        const double temperature = bus_.value(points_["temperature"]);
        // The pull towards the set-point is at most 0.04 a step and smaller than the noise, so a
        // single step can go the wrong way. At 18.7 with a set-point of 19, the change lies
        // between -0.02 and 0.10.
        const double pull = std::clamp(setpoints_[activeMode()] - temperature, -0.04, 0.04);
        bus_.update(points_["temperature"], temperature + pull + bus_.random(-0.06, 0.06));
        // valve() reads the temperature back from the bus, so the new temperature is written
        // first.
        bus_.update(points_["valve"], valve());
    }

private:
    static std::map<HvacMode, double> setpointsFor(double comfort)
    {
        return {{HvacMode::Comfort, comfort},
                {HvacMode::Standby, comfort - standbyDrop},
                {HvacMode::Night, comfort - nightDrop},
                {HvacMode::Protection, frostSetpoint}};
    }

    // Auto counts as comfort. It has no entry in setpoints_, where looking it up would insert a
    // set-point of 0, and its number 0 would make the shift in report negative.
    HvacMode activeMode() const { return mode_ == HvacMode::Auto ? HvacMode::Comfort : mode_; }
    // Gives 30 at the set-point and 40 more for each degree that the room is below it: half a
    // degree too cold gives 50.
    double valve() { return 30 + 40 * (setpoints_[activeMode()] - bus_.value(points_["temperature"])); }

    void report()
    {
        // The status byte has one bit for each mode, and one for heating.
        const int statusByte = (1 << (int(activeMode()) - 1)) | (bus_.value(points_["heating"]) == 0 ? 0 : 0x20);
        // Base sends the bits: comfort while heating is 1 + 32 = 33, and night while heating is 4
        // + 32 = 36. The other models send the mode number itself, so Auto stays distinct from
        // Comfort there.
        bus_.update(points_["mode status"], model_ == ThermostatModel::Base ? statusByte : int(mode_));
        bus_.update(points_["setpoint status"], setpoints_[activeMode()]);
        bus_.update(points_["valve"], valve());
        // addThermostat creates the status addresses of the single modes for PerMode alone.
        if (model_ != ThermostatModel::PerMode)
            return;
        for (const auto& [mode, name] : adjustableModes)
            bus_.update(points_[name + " status"], setpoints_[mode]);
    }

    Bus& bus_;
    const Function& points_;
    ThermostatModel model_;
    HvacMode mode_;
    std::map<HvacMode, double> setpoints_ = setpointsFor(comfortSetpoint);
};

void connect(Bus& bus, const Function& room, ThermostatModel model, HvacMode startMode)
{
    // The listeners below each hold a share of the thermostat, which keeps it alive after this
    // function returns.
    const auto thermostat = std::make_shared<Thermostat>(bus, room, model, startMode);
    bus.listen(room["mode"], std::bind_front(&Thermostat::setMode, thermostat));
    bus.listen(room["setpoint"], std::bind_front(&Thermostat::setSetpoint, thermostat));
    bus.drift(driftMs, std::bind_front(&Thermostat::drift, thermostat));
    if (model != ThermostatModel::PerMode)
        return;
    // The mode is bound in front of the value, so one method serves the three addresses.
    for (const auto& [mode, name] : adjustableModes)
        bus.listen(room[name], std::bind_front(&Thermostat::setSetpointOf, thermostat, mode));
}

/// What the tile and the set-point slider both need to know.
Params statusKeys(const Function& room, ThermostatModel model)
{
    // showsEach gets the addresses in the order of this list. Heating has to stay third, ahead of
    // those of the single modes.
    std::vector points = {room["mode status"], room["setpoint status"]};
    if (model == ThermostatModel::Base)
        return showsEach(points) + Params{{"version", "V2.0"}};
    points.push_back(room["heating"]);
    // Standby comes before comfort here, unlike in adjustableModes, so a loop over that table
    // would change the order.
    if (model == ThermostatModel::PerMode)
        points.insert(points.end(), {room["Standby status"], room["Comfort status"], room["Night status"]});
    return showsEach(points) + Params{{"as_KNX_status_3", 0}};
}

Params sliderKeysOf(const Function& room, ThermostatModel model)
{
    Params keys = writes(room["setpoint"]) + statusKeys(room, model) + sliderKeys("Setpoint") +
                  Params{{"precision", 0.1}, {"unit", "°C"}};
    if (model == ThermostatModel::Base) {
        // The two drops are the constants that setpointsFor subtracts, so the slider and the
        // simulation work with the same distances.
        keys += {{"cmdSetpointType", "base"},
                 {"Tmin", 14},
                 {"Tmax", 26},
                 {"dt_Reduit", standbyDrop},
                 {"dt_Nuit", nightDrop}};
    } else if (model == ThermostatModel::PerMode) {
        keys["Model"] = "siemens-synco";
        for (const auto& [mode, name] : adjustableModes)
            keys["adr_KNX_" + name] = room[name];
    }
    return keys;
}

void addPanel(Function& room, ThermostatModel model)
{
    Panel& panel = titledPanel(room);
    panel.group("sliderGroup").control("AC", leftColumn, 235, sliderKeysOf(room, model));

    // In Base the status byte already has a bit for heating, so the valve gets that address. The
    // other models use the separate "heating" address.
    const Params valve = model == ThermostatModel::Base
                             ? showsEach({room["mode status"], room["valve"]}) + Params{{"version", "V2.0"}}
                             : showsEach({room["valve"], room["heating"]}) + Params{{"as_cooling", 0}};
    panel.group("infoGroup", rightColumn, 235)
        .control("Value_1", 0, -110,
                 shows(room["temperature"]) + Params{{"txt", "Room"}, {"unit", "°C"}, {"precision", 0.1}})
        .control("HVAC_Mode", 0, 0, shows(room["mode status"]))
        .control("Valve", 0, 110, valve + Params{{"unit", "%"}, {"defaultSymbol", Pictogram::Heating}});

    // Each button writes the number of its mode to "mode", where setMode receives it. Auto has no
    // button.
    const auto key = [&](HvacMode mode, Pictogram picture) { return writes(room["mode"], mode) + symbol(picture); };
    addButtonLine(panel, 468,
                  {key(HvacMode::Comfort, Pictogram::Comfort), key(HvacMode::Standby, Pictogram::Standby),
                   key(HvacMode::Night, Pictogram::Night), key(HvacMode::Protection, Pictogram::BuildingProtection)});
}

} // namespace

Function& addThermostat(Group& group, const QString& name, double temperature, HvacMode mode, ThermostatModel model)
{
    Function& room = group.function(name);
    room.point("mode", "20.102");
    room.point("mode status", model == ThermostatModel::Base ? "HVAC_Status" : "20.102");
    room.point("setpoint", "9.001");
    room.point("setpoint status", "9.001");
    room.point("temperature", "9.001", temperature);
    room.point("valve", "5.001");
    room.point("heating", "1.100", 1);
    if (model == ThermostatModel::PerMode) {
        for (const auto& [adjustable, role] : adjustableModes) {
            room.point(role, "9.001");
            room.point(role + " status", "9.001");
        }
    }
    // The lambda and the Thermostat keep a reference to the room, so the Function must stay where
    // it is in memory for as long as the simulation runs.
    room.simulate([&room, model, mode](Bus& bus) { connect(bus, room, model, mode); });
    room.params = statusKeys(room, model);
    addPanel(room, model);
    return room;
}

void furnishHeating(Project& house)
{
    using enum HvacMode;
    const auto in = [&](const QString& place) -> Group& { return house.place(place).category("ac").group("Climate"); };
    addThermostat(in("Studio"), "Radiator", 18.7, Standby);
    addThermostat(in("Bedroom"), "Floor heating", 17.6, Night, ThermostatModel::Base);
    addThermostat(in("Children's room"), "Floor heating", 20.9);
    addThermostat(in("Bathroom"), "Floor heating", 21.3);
    addThermostat(in("Bathroom"), "Towel rail", 19.4, Standby);
    addThermostat(in("Office"), "Radiator", 20.4, Comfort, ThermostatModel::PerMode);
    addThermostat(in("Living room"), "Floor heating", 20.6);
    addThermostat(in("Kitchen"), "Floor heating", 21.5, Comfort, ThermostatModel::Base);
    addThermostat(in("Dining room"), "Floor heating", 19.2, Standby);
    addThermostat(in("Guest room"), "Radiator", 12.8, Protection);
    addThermostat(in("Lounge"), "Floor heating", 18.9, Standby);
    addThermostat(in("Guest house"), "Stairwell", 17.2, Night);
}

} // namespace lumo::box
