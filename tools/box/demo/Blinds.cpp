/*
 * Furnishes blinds that behave like real ones: commands on the bus drive a simulated motor, and
 * the motor reports its position and slat angle back to the status addresses. Drive joins the two
 * and drops commands during a wind alarm. There are two dialects, one with an address for each
 * purpose and one with the maker's packed command and status words, and both use the same panel
 * layout. Façades have no motor; they write to the addresses of several blinds at once, so those
 * blinds have to exist first.
 */
#include "box/demo/Blinds.h"

#include "box/demo/Panels.h"
#include "box/house/BlindMotor.h"
#include "box/house/Bus.h"

namespace lumo::box {
namespace {

// Bits of the maker's status word.
constexpr quint32 atRest = 0x08;
constexpr quint32 safetyLock = 0x80;

/// The function numbers of one of the maker's command forms.
struct MakerFunctions {
    int up;
    int down;
    int stop;
    int position;
    int slat;
};
// The two forms share the numbers for up and down only. Number 10 moves to a position in the
// four-octet form but turns the slats in the six-octet form, so a number has no meaning without
// its form.
constexpr MakerFunctions fourOctetFunctions{1, 2, 3, 10, 11};
constexpr MakerFunctions sixOctetFunctions{1, 2, 7, 9, 10};

/// A motor on the bus, which obeys only while there is no wind alarm.
class Drive {
public:
    // The motor is shared with the listeners, because the Drive itself is a local of the
    // simulation function and is gone when telegrams arrive.
    Drive(Bus& bus, const Point& alarm, double position, double slat, std::function<void(const BlindMotor&)> report)
        : bus_(bus), alarm_(alarm), motor_(std::make_shared<BlindMotor>(position, slat, report))
    {
        // Reports once at the start, so that the status addresses have values before the first
        // movement.
        report(*motor_);
        // When the alarm ends the motor just stops. It does not return to where it was before.
        bus.listen(alarm, [motor = motor_](double storm) { storm ? motor->open() : motor->stop(); });
    }

    void on(const Point& point, std::function<void(BlindMotor&, double)> act) const
    {
        // Copies the Drive, which keeps the motor alive. The bus is held by reference and has to
        // outlive the listener.
        bus_.listen(point, [*this, act](double value) {
            // The alarm is read anew for each command, and a command that comes during an alarm is
            // lost, not postponed. An alarm address without a value gives NaN, which is not 0 and
            // so blocks as well.
            if (bus_.value(alarm_) == 0)
                act(*motor_, value);
        });
    }

private:
    Bus& bus_;
    Point alarm_;
    std::shared_ptr<BlindMotor> motor_;
};

void obeyMaker(BlindMotor& motor, quint64 bits, bool sixOctets)
{
    const MakerFunctions& functions = sixOctets ? sixOctetFunctions : fourOctetFunctions;
    // The four-octet form has its function in bits 16 to 23 and its value in bits 8 to 15; the
    // six-octet form has them in bits 24 to 28 and 16 to 23. For example, 0x000A8000 in four
    // octets is function 10, position, with value 0x80: 128 * 100 / 255, about 50.2 percent.
    // Function numbers outside the table do nothing.
    const int function = sixOctets ? bits >> 24 & 0x1F : bits >> 16 & 0xFF;
    const double percent = (bits >> (sixOctets ? 16 : 8) & 0xFF) * 100 / 255.0;
    if (function == functions.up)
        motor.open();
    else if (function == functions.down)
        motor.close();
    else if (function == functions.stop)
        motor.stop();
    else if (function == functions.position)
        motor.moveTo(percent);
    else if (function == functions.slat)
        motor.turnTo(percent);
}

// What a dialect has to supply for the shared layout. The common part goes to the sliders only,
// and a missing slat entry leaves one slider in the middle of the card. The order of the fields
// matters, as callers fill them by position.
struct BlindControls {
    Params common;
    Params position;
    std::optional<Params> slat;
    Params up;
    Params stop;
    Params down;
};

void layOut(Panel& panel, const BlindControls& keys, const Params& blocking)
{
    const Params slider = keys.common + blocking + range(0, 100, 5, "%");
    Control& sliders = panel.group("sliderGroup");
    sliders.control("Blind", keys.slat ? leftColumn : cardCentre, 215,
                    slider + keys.position + sliderKeys("Blind", Pictogram::BlindDown, Pictogram::BlindUp));
    if (keys.slat)
        sliders.control("Slat", rightColumn, 215, slider + *keys.slat + Params{{"cursor_symbol", Pictogram::UpDown}});
    addButtonLine(panel, 468,
                  {keys.up + blocking + symbol(Pictogram::ArrowUp), keys.stop + blocking + symbol(Pictogram::Stop),
                   keys.down + blocking + symbol(Pictogram::ArrowDown)});
}

Group& blinds(Project& house, const QString& place, const QString& group = "Windows")
{
    return house.place(place).category("blind").group(group);
}

void addFacade(Project& house, const QString& name, const std::vector<const Function*>& members)
{
    // Gathers the addresses that one role has in the member blinds. The members need the roles of
    // addBlind; a maker's blind has a single "command" in place of "move", "step", "position" and
    // "slat".
    const auto all = [&](const QString& suffix, const QString& role) {
        std::vector<Point> points;
        for (const Function* member : members)
            points.push_back((*member)[role]);
        return addresses(suffix, points);
    };
    const Params status = all("_status_1", "position status") + all("_status_2", "slat status");
    Function& facade = blinds(house, "Villa", "Façades").function(name);
    facade.params = all("", "move") + status + Params{{"Blind_Type", "Slat"}, {"viewManualCmd", 1}};
    // No blocking is passed, since each member's own Drive refuses commands during its wind alarm.
    layOut(titledPanel(facade),
           {status, all("", "position"), all("", "slat"), all("", "move") + Params{{"v_send", 0}},
            all("", "step") + Params{{"v_send", 1}}, all("", "move") + Params{{"v_send", 1}}},
           {});
}

} // namespace

Function& addBlind(Group& group, const QString& name, BlindKind kind, double position, double slat)
{
    const bool rising = kind == BlindKind::RisingRoller;
    Function& blind = group.function(name);
    const Point move = blind.point("move", "1.008");
    const Point step = blind.point("step", "1.007");
    const Point direction = blind.point("drive", "5.010");
    const Point height = blind.point("position", "5.001");
    const Point heightStatus = blind.point("position status", "5.001");
    const Point angle = blind.point("slat", "5.001");
    const Point angleStatus = blind.point("slat status", "5.001");
    const Point alarm = blind.point("wind alarm", "1.005", 0);
    // The outer function copies the points and start values for later use; the bus is captured by
    // reference, because the reports have to reach the bus itself.
    blind.simulate([=](Bus& bus) {
        const Drive drive(bus, alarm, position, slat, [=, &bus](const BlindMotor& motor) {
            bus.update(heightStatus, motor.position());
            bus.update(angleStatus, motor.slat());
        });
        // A rising roller swaps the directions: 1 closes an ordinary blind but opens a rising one,
        // and 0 does the reverse. The "invCmd" parameter below tells the panel and the tile the
        // same.
        drive.on(move, [=](BlindMotor& motor, double down) { (down != 0) != rising ? motor.close() : motor.open(); });
        drive.on(direction, [](BlindMotor& motor, double code) { code == 2 ? motor.close() : motor.open(); });
        drive.on(step, &BlindMotor::step);
        drive.on(height, &BlindMotor::moveTo);
        drive.on(angle, &BlindMotor::turnTo);
    });

    const bool older = group.wiring.navigation == Navigation::Version1;
    const bool roller = rising || kind == BlindKind::Roller;
    // Navigation version 1 takes the two states under numbered status names, so the order of
    // position and slat matters.
    const Params status =
        older ? addresses("_status_1", {heightStatus, angleStatus}) : showsEach({heightStatus, angleStatus});
    blind.params = writes(kind == BlindKind::Sinus && !older ? direction : move) + status + blockedBy(alarm) +
                   Params{{"Blind_Type", roller ? "Roller" : "Slat"}, {"viewManualCmd", 1}, {"invCmd", int(rising)}};

    const Params look = {{"slatType", roller                     ? "Roller"
                                      : kind == BlindKind::Sinus ? "Sinus"
                                                                 : "Standard"},
                         {"invCmd", int(rising)}};
    Panel& panel = titledPanel(blind);
    // A roller has slat addresses too, but gets no slider for them. The arrow keys write "move"
    // even for a sinus blind whose tile writes "drive".
    layOut(panel,
           {status + look, writes(height), roller ? std::nullopt : std::optional(writes(angle)), writes(move, 0),
            writes(step, 1), writes(move, 1)},
           blockedBy(alarm));
    panel.group("iconGroup")
        .control("stIcon", cardCentre, 411, shows(alarm) + symbol(Pictogram::Wind) + Params{{"as_KNX_status", 1}});
    return blind;
}

Function& addMakerBlind(Group& group, const QString& name, double position, double slat, std::optional<int> sector)
{
    Function& blind = group.function(name);
    // The sector is tested for presence, not for its value, so a sector of 0 would also select the
    // six-octet form.
    const Point command = blind.point("command", sector ? "SolvarenObject_6bytes" : "Solvaren_GLT-Cmd");
    const Point object = blind.point("status", "Solvaren_GLT-Object");
    const Point alarm = blind.point("wind alarm", "1.005", 0);
    blind.simulate([=](Bus& bus) {
        const Drive drive(bus, alarm, position, slat, [=, &bus](const BlindMotor& motor) {
            // At rest during an alarm both bits are set, 0x08 | 0x80 = 0x88. While moving without
            // an alarm the word is 0.
            const quint32 word = (motor.moving() ? 0 : atRest) | (bus.value(alarm) == 0 ? 0 : safetyLock);
            // Position and slat take an octet each and the status word the last two, so the word's
            // bits keep their places in the whole value and safetyLock can serve as the blocking
            // mask.
            bus.send(object.address,
                     encode(motor.position(), "5.001") + encode(motor.slat(), "5.001") + encode(word, "7"));
        });
        drive.on(command, [=](BlindMotor& motor, double bits) {
            // The listener receives the telegram as a number, so it is encoded back to hex to get
            // at the bits. Six octets are 48 bits, which a double holds exactly.
            obeyMaker(motor, encode(bits, command.type).toULongLong(nullptr, 16), sector.has_value());
        });
    });

    const MakerFunctions& functions = sector ? sixOctetFunctions : fourOctetFunctions;
    const Params form =
        sector ? Params{{"sector", *sector}, {"Befehl", 1}, {"Priority", 0}} : Params{{"OT", 0}, {"BT", 3}};
    const auto orders = [&](int function) { return writes(command) + form + Params{{"Funktion", function}}; };
    const Params status = showsEach({object}) + Params{{"statusType", object.type}};
    const Params blocking = blockedBy(object, safetyLock);
    blind.params = orders(functions.up) + status + blocking + Params{{"Blind_Type", "Slat"}, {"viewManualCmd", 1}};

    Panel& panel = titledPanel(blind, {{"Cmd_Type", "Solvaren"}});
    layOut(panel,
           {status + Params{{"slatType", "Sinus"}}, orders(functions.position), orders(functions.slat),
            orders(functions.up), orders(functions.stop), orders(functions.down)},
           blocking);
    const std::pair<const char*, Pictogram> signs[] = {{"security", Pictogram::Wind},
                                                       {"defekt", Pictogram::Warning},
                                                       {"bedienung", Pictogram::Command},
                                                       {"automatiksperre", Pictogram::Locked}};
    Control& icons = panel.group("iconGroup", cardCentre, 411);
    // Runs through -1.5, -0.5, 0.5 and 1.5, which puts the four icons at -84, -28, 28 and 84,
    // evenly about the centre.
    for (double place = -1.5; const auto& [state, picture] : signs)
        icons.control("stIcon", 56 * place++, 0, status + symbol(picture) + Params{{"as_KNX_status", state}});
    return blind;
}

void furnishBlinds(Project& house)
{
    using enum BlindKind;
    addBlind(blinds(house, "Studio"), "Skylight", Roller, 20);
    // The references kept here are used for the façades after more blinds have been added, so
    // functions must not move in memory as the project grows.
    const Function& bedroom = addBlind(blinds(house, "Bedroom"), "Window", Slat, 100, 80);
    addBlind(blinds(house, "Bedroom"), "Balcony door", Roller, 60);
    addBlind(blinds(house, "Children's room"), "Window", Roller, 0);
    addBlind(blinds(house, "Bathroom"), "Window", Sinus, 100, 60);
    const Function& south = addBlind(blinds(house, "Living room"), "South window", Slat, 40, 60);
    const Function& west = addBlind(blinds(house, "Living room"), "West window", Sinus, 80, 20);
    addBlind(blinds(house, "Living room"), "Terrace door", Roller, 0);
    const Function& kitchen = addBlind(blinds(house, "Kitchen"), "Window", Slat, 20, 40);
    const Function& dining = addBlind(blinds(house, "Dining room"), "Bay window", Slat, 60, 40);
    addBlind(blinds(house, "Guest room"), "Window", Roller, 100);
    addBlind(blinds(house, "Lounge"), "Garden front", Slat, 0);
    addFacade(house, "South", {&south, &dining, &bedroom});
    addFacade(house, "West", {&west, &kitchen});

    Function& awning = addBlind(blinds(house, "Terrace", "Shade"), "Awning", Roller, 0);
    // Raises the alarm that addBlind declares as 0, so the awning starts out blocked. It has to be
    // attached after addBlind's own simulation.
    awning.simulate([alarm = awning["wind alarm"]](Bus& bus) { bus.declare(alarm, "1"); });
    addBlind(blinds(house, "Terrace", "Shade"), "Side screen", RisingRoller, 80);

    Group& office = house.place("Office").category("blind_solvaren").group("Windows");
    addMakerBlind(office, "East window", 60, 40);
    addMakerBlind(office, "Corner window", 20, 80, 3);
}

} // namespace lumo::box
