/*
 * Photographs the navigation at the start and from the living room, then the ground floor,
 * reopening the navigation before each goTo().
 */
#include "tour/Tour.h"

namespace lumo {
namespace {

const Tour::Leg navigation("navigation", [](const Tour& tour) {
    AppDriver app(tour.app());
    app.openNavigation();
    tour.save("navigation-home", app.picture());

    app.goTo("Living room");
    app.openNavigation();
    tour.save("navigation-floor", app.picture());

    app.goTo("Ground floor");
    tour.save("categories", app.picture());
});

} // namespace
} // namespace lumo
