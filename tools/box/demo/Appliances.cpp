/*
 * Furnishes a pool, a projector and a heat recovery unit, each as a function with its bus points
 * and a panel laid out by hand. The points are created first, then the panel's controls are bound
 * to them through parameters that write, show or block. The pool has interlocked keys, the
 * projector sends numbered codes to a single address, and the ventilation panel only displays.
 * Values move by themselves only where a simulation is attached, which here is the heat recovery.
 */
#include "box/demo/Appliances.h"

#include "box/demo/Heating.h"
#include "box/demo/Panels.h"
#include "box/house/Bus.h"

namespace lumo::box {
namespace {

// Goes on the keys that step a value up or down: jet strength, zoom and volume.
const Params repeating = {{"dt_repeat", 300}};

/// The jet cannot be started while the cover is closed.
void addPool(Group& group)
{
    Function& pool = group.function("Swimming pool");
    // The filter runs and the cover is closed at the start, so the keys for swimming and training
    // begin blocked.
    const Channel filter = addChannel(pool, "filter", "1.001", 1);
    const Channel cover = addChannel(pool, "cover", "1.009", 1);
    const Point halt = pool.point("halt", "1.017");
    const Point jet = pool.point("jet", "1.001", 0);
    const Point strength = pool.point("jet strength", "1.007");
    pool.params = filter.keys() + Params{{"statusType", "switch"}};

    Panel& panel = titledPanel(pool);
    // Both keys write the same command address and differ in the value. The widths of the pieces
    // add up to one full line, here 3/4 + 1/4.
    addButtonPieces(panel, 90,
                    {{"3_4", writes(filter.command, 1) + symbol(Pictogram::Water) + caption("Filter the water")},
                     {"1_4", writes(filter.command, 0) + symbol(Pictogram::Stop)}},
                    LineSize::Big);

    addLabel(panel, cardCentre, 160, "Cover");
    addButtonLine(panel, 208,
                  {writes(cover.command, 0) + caption("Open"), writes(halt, 1) + symbol(Pictogram::Stop),
                   writes(cover.command, 1) + caption("Close")});

    // Only the keys that start the jet or the training carry this. Stop and the two strength keys
    // stay usable with the cover closed, so a running jet can still be stopped.
    const Params uncovered = blockedBy(cover.status);
    addLabel(panel, cardCentre, 278, "Counter-current");
    addButtonPieces(panel, 326,
                    {{"1_4", writes(jet, 0) + symbol(Pictogram::Stop)},
                     {"3_4", writes(jet, 1) + symbol(Pictogram::Pool) + caption("Swim") + uncovered}},
                    LineSize::Big);
    addButtonPieces(panel, 390,
                    {{"1_4", writes(strength, 0) + symbol(Pictogram::Minus) + repeating},
                     {"1_2", writes(pool.point("training", "1.017"), 1) + caption("Training") + uncovered},
                     {"1_4", writes(strength, 1) + symbol(Pictogram::Plus) + repeating}},
                    LineSize::Big);

    // One key sends its value 0 to two addresses, the filter and the jet. The cover is left as it
    // is.
    panel.group("btnLine").control("Big_Center_2", cardCentre, 468,
                                   addresses("", {filter.command, jet}) + Params{{"v_send", 0}} +
                                       symbol(Pictogram::Power) + caption("All off"));
}

void addProjector(Group& group)
{
    Function& projector = group.function("Projector");
    const Point keyCode = projector.point("key", "5.010");
    // Counts the keys as they are laid out, and each key writes its own number to the one address.
    // Braced lists and chained calls are evaluated from left to right, so OFF is 1, ON is 2,
    // Laptop is 3, and so on up to Mute with 22. Inserting or moving a key therefore renumbers
    // those after it.
    int code = 0;
    // The counter is captured by reference, so word and sign, which both go through here, share
    // one numbering.
    const auto key = [&](const Params& look) { return writes(keyCode, ++code) + look; };
    const auto word = [&](const char* text) { return key(caption(text)); };
    const auto sign = [&](Pictogram picture) { return key(symbol(picture)); };

    using enum Pictogram;
    constexpr auto small = LineSize::Small;
    Panel& panel = titledPanel(projector);
    addButtonLine(panel, 76, {word("OFF"), word("ON")}, small);
    addButtonLine(panel, 124, {word("Laptop"), word("Player"), word("TV"), word("Cast")}, small);
    addButtonLine(panel, 172, {word("4:3"), word("16:9"), word("21:9")}, small);
    addButtonPieces(panel, 220,
                    {{"1_4", sign(ZoomOut) + repeating}, {"1_2", word("Autofocus")}, {"1_4", sign(ZoomIn) + repeating}},
                    small);
    addButtonPieces(panel, 268, {{"3_4", word("Lower the screen")}, {"1_4", sign(ArrowUp)}}, small);
    addButtonPieces(panel, 316, {{"1_4", sign(Pause)}, {"3_4", word("Blank the picture")}}, small);
    addButtonLine(panel, 364, {word("Presentation mode")}, small);
    // Offsets count from the group's place. The gap between the volume keys at -100 and 100 is
    // filled by the Mute key below, which sits at the same height but in a group of its own.
    panel.group("btnSimple", cardCentre, 416)
        .control("56x36", -100, 0, sign(VolumeDown) + repeating)
        .control("56x36", 100, 0, sign(VolumeUp) + repeating)
        .control("66x36", -38, 52, word("Menu"))
        .control("66x36", 38, 52, word("Back"));
    panel.group("btnLine").control("Small_Center_2", cardCentre, 416, key(symbol(Mute) + caption("Mute")));
}

void addHeatRecovery(Group& group)
{
    Function& unit = group.function("Heat recovery");
    // The initial values make the panel show plausible readings before anything has moved. Those
    // that wander start inside their ranges: 19.5 lies within 18 to 21, and 620 within 420 to
    // 1100.
    const Point stage = unit.point("stage status", "5.010", 2);
    const Point speed = unit.point("speed", "7.001", 1240);
    const Point supply = unit.point("supply air", "9.001", 19.5);
    const Point air = unit.point("air quality", "9.008", 620);
    const Point coil = unit.point("coil", "5.001", 40);
    const Point heating = unit.point("heating", "1.100", 1);
    const Point mode = unit.point("mode", "20.102", int(HvacMode::Comfort));
    const Point bypass = unit.point("bypass", "1.009", 0);
    unit.params = showsEach({stage});
    // Captures the points by value, so the simulation does not depend on the locals of this
    // function.
    unit.simulate([=](Bus& bus) {
        bus.wander(supply, 18, 21, 0.1, 9'000);
        bus.wander(air, 420, 1100, 12, 7'000);
    });

    Panel& panel = titledPanel(unit);
    // Two columns with rows 104 apart, from 110 to 422. The last place on the right is left to the
    // three alarm icons.
    panel.group("infoGroup")
        .control("Ventilation_Mode", leftColumn, 110, showsEach({stage}) + caption("Stage"))
        .control("Ventilation_Speed", rightColumn, 110, shows(speed) + Params{{"txt", "Fan"}, {"unit", "rpm"}})
        .control("Value_1", leftColumn, 214,
                 shows(supply) + Params{{"txt", "Supply air"}, {"unit", "°C"}, {"precision", 0.1}})
        .control("Aux", rightColumn, 214, shows(air) + Params{{"unit", "ppm"}})
        .control("HVAC_Mode", leftColumn, 318, shows(mode))
        .control("Valve", rightColumn, 318, showsEach({coil, heating}) + Params{{"unit", "%"}, {"as_cooling", 0}})
        .control("Value_2", leftColumn, 422,
                 shows(bypass) + Params{{"value_1", 0}, {"txt_1", "Recovering"}, {"value_2", 1}, {"txt_2", "Bypass"}});

    // Creates the alarm's point as well as its icon, so each role may be used only once. The flag
    // becomes the initial value, and only the filter alarm starts raised.
    const auto alarm = [&](const QString& role, Pictogram picture, bool raised) {
        return shows(unit.point(role, "1.005", raised)) + symbol(picture) + Params{{"as_KNX_status", 1}};
    };
    panel.group("iconGroup", rightColumn, 422)
        .control("stIcon", -58, 0, alarm("frost", Pictogram::Cooling, false))
        .control("stIcon", 0, 0, alarm("filter", Pictogram::Warning, true))
        .control("stIcon", 58, 0, alarm("fan fault", Pictogram::FanOff, false));
}

} // namespace

void furnishAppliances(Project& house)
{
    addPool(house.place("Terrace").category("command").group("Garden"));
    addProjector(house.place("Office").category("multimedia").group("Devices"));
    addHeatRecovery(house.place("Plant room").category("ventilation").group("Air"));
}

} // namespace lumo::box
