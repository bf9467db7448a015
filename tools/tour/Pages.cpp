#include "tour/Tour.h"

namespace lumo {
namespace {

struct Stop {
    const char* picture;
    const char* place;
    const char* type;
    /// The tile whose panel is opened.
    const char* tile = nullptr;
};

constexpr Stop stops[] = {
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

const Tour::Leg leg("pages", [](const Tour& tour) {
    AppDriver app(tour.app());
    for (const Stop& stop : stops) {
        if (!app.open(stop.place, stop.type))
            continue;
        if (stop.tile)
            app.tapTile(stop.tile);
        tour.save(stop.picture, app.picture());
    }
});

} // namespace
} // namespace lumo
