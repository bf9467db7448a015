#pragma once

#include "support/AppDriver.h"

#include <QDir>
#include <QImage>

#include <functional>

namespace lumo {

/// Writes one picture for each screen of the app.
struct Tour {
    /// A walk through the app that takes some of the pictures. Defining one, in any file, adds it to the tour.
    struct Leg {
        Leg(const char* name, std::function<void(const Tour&)> walk);
    };

    QDir folder;
    Globals_Platform profile;
    QString lang = "en";
    QSize screenSize{1280, 800};

    /// What starts the app as this tour wants it: `AppDriver app(tour.app());`
    AppOptions app(const QString& homePage = {}) const;
    void save(const QString& name, const QImage& picture) const;
};

} // namespace lumo
