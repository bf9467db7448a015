/*
 * Plays a scene, then logs in, records a new one and opens a line in the editor. The steps build
 * on each other in one app, and a portrait display stops after the first picture.
 */
#include "scenes/editor/myLineScene_V2.h"
#include "tour/Tour.h"

namespace lumo {
namespace {

const Tour::Leg scenes("scenes", [](const Tour& tour) {
    AppDriver app(tour.app());
    if (!app.open("Living room", "scene"))
        return;
    app.tapTileKey("Film night");
    app.advance(1200);
    tour.save("page-scenes", app.picture());
    app.advance(3000);
    if (Globals.displayPortrait)
        return;

    app.tapTile("Film night");
    app.tap(app.find("btnTxt"));
    app.type(Globals.IntPwd);
    app.key(Qt::Key_Return);
    app.advance(200);
    app.tap(app.find("btnAdd"));
    if (app.open("Living room", "light")) {
        app.tapTile("Reading lamp");
        app.tap("50 %");
    }
    app.tap(app.find("btnLive"));
    tour.save("scene-recording", app.picture());

    app.tap(app.find("btnClose"));
    // Takes the fifth line, so the list needs at least five.
    app.tap(*app.all<myLineScene_V2>().at(4));
    tour.save("scene-editor", app.picture());
});

} // namespace
} // namespace lumo
