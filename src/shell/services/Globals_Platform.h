#pragma once

#include "shell/services/BuildSettings.h"

#include <QStringList>

#include <memory>

namespace lumo {

class paramVisu_AIR;

/// The build profile. The root is handed one and copies it into `Globals` as the first step of the start-up.
struct Globals_Platform {
    lumo::Publication Publication = BuildSettings::publication;
    DisplayProfile displayType = BuildSettings::profile;
    lumo::Edition Edition = BuildSettings::edition;
    /// The project read model. The root gives the profile a new, empty one.
    std::shared_ptr<paramVisu_AIR> paramVisu;
    /// Category types that are never shown.
    QStringList catExceptions;
    double container_y0 = 0;
    double stage_height = 768;
    double stage_width = 1024;
    double barre_haut_h = 70;
    double barre_bas_h = 90;
    QString URL_syncro = "/common-tavi/exportDB_Lumo5.php";
};

} // namespace lumo
