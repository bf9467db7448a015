/*
 * Photographs the panels for dimming, colour, setpoint and blinds in a single app, opening each
 * one through its place, category and tile.
 */
#include "tour/Tour.h"

namespace lumo {
namespace {

const Tour::Leg sliders("sliders", [](const Tour& tour) {
    struct Stop {
        const char* picture;
        const char* place;
        const char* category;
        const char* tile;
    };
    constexpr Stop stops[] = {
        {"panel-dimmer", "Living room", "light", "Ceiling spots"},
        {"panel-colour", "Living room", "light", "Cove light"},
        {"panel-colour-white", "Dining room", "light", "Sideboard"},
        {"panel-setpoint", "Living room", "ac", "Floor heating"},
        {"panel-blind", "Living room", "blind", "South window"},
        {"panel-blind-sinus", "Living room", "blind", "West window"},
        {"panel-blind-roller", "Bedroom", "blind", "Balcony door"},
    };
    AppDriver app(tour.app());
    for (const Stop& stop : stops) {
        // When a page does not open, its picture is left out and the rest are still taken. Tapping
        // the tile on the wrong page would miss or open another panel.
        if (!app.open(stop.place, stop.category))
            continue;
        app.tapTile(stop.tile);
        tour.save(stop.picture, app.picture());
    }
});

} // namespace
} // namespace lumo
