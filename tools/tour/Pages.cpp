/*
 * Photographs pages and their panels from three tables. Each leg hands its table to visit(), which
 * opens the place and type, taps the tile and keys if there are any, and saves the picture. The
 * tables stand above the legs, so they are filled before the legs are constructed.
 */
#include "pages/panel/myCmd.h"
#include "tour/Tour.h"

namespace lumo {
namespace {

// Without a tile the picture shows the page itself. The defaults let a table row end after the
// type.
struct Stop {
    const char* picture;
    const char* place;
    const char* type;
    /// The tile whose panel is opened, and the keys that are tapped on it.
    const char* tile = nullptr;
    QStringList keys = {};
};

// One app serves all stops of a table, so what one stop opens or switches on can still be there at
// the next, and the order of the rows matters. Each leg gets an app of its own.
void visit(const Tour& tour, const std::vector<Stop>& stops)
{
    AppDriver app(tour.app());
    for (const Stop& stop : stops) {
        if (!app.open(stop.place, stop.type))
            continue;
        if (stop.tile) {
            // On a phone the panel of a source that is playing covers the tiles.
            if (Globals.displayPortrait && !app.all<myCmd>().empty())
                app.tap(app.find("mcBtnClose"));
            app.tapTile(stop.tile);
        }
        // For Basement this taps 1, 2 and 3, so the codepad is pictured with three keys entered.
        for (const QString& key : stop.keys)
            app.tap(key);
        tour.save(stop.picture, app.picture());
    }
}

// Television opens a panel in the living room, and the next row goes back to the same page to
// picture it without tapping a tile.
const std::vector<Stop> pageStops = {
    {"page-light", "Living room", "light"},
    {"page-blind", "Living room", "blind"},
    {"panel-openremote", "Living room", "multimedia", "Television"},
    {"page-multimedia", "Living room", "multimedia"},
    {"page-heating", "First floor", "ac"},
    {"page-general", "Ground floor", "blind"},
    {"page-maker-blind", "Office", "blind_solvaren"},
    {"page-sources", "Home cinema", "multimedia_VOSK"},
    {"page-ventilation", "Villa", "ventilation"},
    {"page-info", "Villa", "info"},
    {"page-security", "Villa", "security"},
    {"page-settings", "Villa", "settings"},
};

const std::vector<Stop> controlStops = {
    {"panel-buttons", "Terrace", "command", "Swimming pool"},
    {"panel-buttons-small", "Office", "multimedia", "Projector"},
    {"panel-displays", "Plant room", "ventilation", "Heat recovery"},
    {"panel-codepad", "Villa", "security", "Basement", {"1", "2", "3"}},
    {"panel-views", "Living room", "multimedia", "Music", {"Dinner"}},
    {"panel-views-wide", "Home cinema", "multimedia_VOSK", "Channels"},
};

const std::vector<Stop> sliderStops = {
    {"panel-dimmer", "Living room", "light", "Ceiling spots"},
    {"panel-colour", "Living room", "light", "Cove light"},
    {"panel-colour-white", "Dining room", "light", "Sideboard"},
    {"panel-setpoint", "Living room", "ac", "Floor heating"},
    {"panel-blind", "Living room", "blind", "South window"},
    {"panel-blind-sinus", "Living room", "blind", "West window"},
    {"panel-blind-roller", "Bedroom", "blind", "Balcony door"},
};

const Tour::Leg pages("pages", [](const Tour& tour) { visit(tour, pageStops); });
const Tour::Leg controls("controls", [](const Tour& tour) { visit(tour, controlStops); });
const Tour::Leg sliders("sliders", [](const Tour& tour) { visit(tour, sliderStops); });

} // namespace
} // namespace lumo
