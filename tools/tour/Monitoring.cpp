/*
 * Two legs for the monitoring pages: the camera pictures, which need time to pass, and the energy
 * and weather tiles.
 */
#include "box/services/CameraService.h"
#include "tour/Tour.h"

namespace lumo {
namespace {

const Tour::Leg cameras("cameras", [](const Tour& tour) {
    AppDriver app(tour.app());
    if (!app.open("Villa", "camera"))
        return;
    // The wait is the service's own pace, so it follows when that constant changes.
    app.advance(box::CameraService::fixedPaceMs);
    tour.save("cameras", app.picture());
    app.tapTile("Garden");
    app.advance(box::CameraService::steeredPaceMs);
    tour.save("camera-full", app.picture());
});

const Tour::Leg tiles("weather", [](const Tour& tour) {
    AppDriver app(tour.app());
    if (app.open("Villa", "energy"))
        tour.save("energy", app.picture());
    if (app.open("Villa", "weather"))
        tour.save("weather", app.picture());

    // Set only after the first weather picture, so that just the roof terrace is taken with Rain
    // at 1.
    app.box.set(app.box.project().function("Villa", "Rain")["value"], 1);
    if (app.open("Roof terrace", "weather"))
        tour.save("weather-roof", app.picture());
});

} // namespace
} // namespace lumo
