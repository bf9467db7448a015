/*
 * Photographs one control panel after another in a single app: opens the place and category, taps
 * the tile, then any keys, and saves the picture.
 */
#include "tour/Tour.h"

namespace lumo {
namespace {

const Tour::Leg controls("controls", [](const Tour& tour) {
    const struct {
        const char* picture;
        const char* place;
        const char* category;
        const char* tile;
        QStringList keys = {};
    } panels[] = {
        {"panel-buttons", "Terrace", "command", "Swimming pool"},
        {"panel-buttons-small", "Office", "multimedia", "Projector"},
        {"panel-displays", "Plant room", "ventilation", "Heat recovery"},
        {"panel-codepad", "Villa", "security", "Basement", {"1", "2", "3"}},
        {"panel-views", "Living room", "multimedia", "Music", {"Dinner"}},
        {"panel-views-wide", "Home cinema", "multimedia_VOSK", "Channels"},
    };
    AppDriver app(tour.app());
    for (const auto& panel : panels) {
        // A page that does not open costs only its own picture, and the tour goes on. For the
        // codepad, 1, 2 and 3 are tapped before the picture is taken.
        if (!app.open(panel.place, panel.category))
            continue;
        app.tapTile(panel.tile);
        for (const QString& key : panel.keys)
            app.tap(key);
        tour.save(panel.picture, app.picture());
    }
});

} // namespace
} // namespace lumo
