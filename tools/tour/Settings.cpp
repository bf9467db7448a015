/*
 * Two legs: one adds a project, opens the homepage picker and fills in remote access; the other
 * pictures the login dialog that stands before a scene.
 */
#include "box/services/RemoteAccessServer.h"
#include "tour/Tour.h"

namespace lumo {
namespace {

const Tour::Leg settings("settings", [](const Tour& tour) {
    AppDriver app(tour.app("Living room"));
    app.openSettings();
    app.tap(app.find("mcZnBtnAdd"));
    app.tap(app.find("mcZn_prj_Back"));
    app.fill(app.find("mcZn_prj_Name"), "Villa");
    app.tap(app.find("mcZnBtnSave"));
    tour.save("settings", app.picture());

    app.tap(app.find("mcZn8"));
    tour.save("homepage-picker", app.picture());
    app.tap(app.find("mcZnClose"));

    // The values come from the box's own remote service, so what is filled in below matches what
    // that service holds.
    const auto& account = app.box.service<box::RemoteAccessServer>();
    app.tap(app.find("btnNext"));
    app.fill(app.find("mcZn1"), account.mac);
    app.fill(app.find("mcZn2"), account.user);
    app.fill(app.find("mcZn3"), account.password);
    app.tap(app.find("mcZn9"));
    tour.save("settings-remote", app.picture());
});

const Tour::Leg login("login", [](const Tour& tour) {
    AppDriver app(tour.app("Living room"));
    // A phone edits no scenes.
    if (Globals.displayPortrait)
        return;
    app.openCategory("scene");
    app.tapTile("Film night");
    app.type("guess");
    app.key(Qt::Key_Return);
    // Typed but not sent, so the picture shows a second word in the field after the first was
    // entered with Return.
    app.type("second");
    tour.save("login", app.picture());
});

} // namespace
} // namespace lumo
