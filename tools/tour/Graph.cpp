/*
 * Photographs graphs of several kinds, and the date picker, in one app. openGraph() brings up each
 * graph one period back, and the leg then changes its view before saving. A portrait display gets
 * none of these pictures.
 */
#include "monitoring/graph/myGraphInfo.h"
#include "shell/services/Globals.h"
#include "tour/Tour.h"

namespace lumo {
namespace {

/// Opens a tile's graph on yesterday, which unlike today is complete.
myGraphInfo& openGraph(AppDriver& app, const QString& place, const QString& tile)
{
    app.open(place, "info");
    app.tapTileKey(tile);
    app.tap("<<");
    return app.first<myGraphInfo>();
}

const Tour::Leg leg("graph", [](const Tour& tour) {
    AppDriver app(tour.app());
    if (Globals.displayPortrait)
        return;

    myGraphInfo& temperature = openGraph(app, "Living room", "Temperature");
    app.tap(app.find("mcAff2"));
    app.tap(temperature.toScreen({520, 200}));
    tour.save("graph-day", app.picture());

    myGraphInfo& outdoors = openGraph(app, "Villa", "Outdoor temperature");
    app.tap(app.find("mcType2"));
    app.tap("<<");
    // The points are given in the graph's own coordinates and converted by toScreen(), so the drag
    // does not depend on where the graph lies on the screen.
    app.drag(outdoors.toScreen({130, 200}), outdoors.toScreen({690, 200}));
    app.tap(app.find("mcAff2"));
    app.tap(app.find("mcZn1"));
    app.tap(app.find("mcZn3"));
    tour.save("graph-week", app.picture());
    app.tap(*outdoors.part("mcDate"));
    tour.save("date-picker", app.picture());
    // Closes the picker, which would otherwise still be open when the next graph is called up.
    app.tap("Cancel");

    openGraph(app, "Plant room", "Electricity");
    app.tap(app.find("mcType2"));
    app.tap("<<");
    tour.save("graph-meter", app.picture());

    openGraph(app, "Villa", "Skylight");
    tour.save("graph-switch", app.picture());
    openGraph(app, "Living room", "Heating mode");
    tour.save("graph-hvac", app.picture());
});

} // namespace
} // namespace lumo
