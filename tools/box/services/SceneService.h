#pragma once

#include "box/net/Http.h"
#include "box/services/Service.h"

#include <map>
#include <vector>

namespace lumo::box {

/// Keeps the scenes of the scene tiles, of the calendar timers and of the week timers' actions.
///
///     box.service<SceneService>().scene(SceneService::OfTimer, "7").steps = {buttonStep(lamp, "ON")};
class SceneService : public Service {
public:
    enum Kind { OfTile, OfTimer, OfAction };

    /// The ten fields of a step by their names.
    using Step = QMap<QString, QString>;

    struct Scene {
        QString name;
        /// "2.0" counts delays in milliseconds. An empty one is not sent, and counts seconds. A save leaves it alone.
        QString version = "2.0";
        std::vector<Step> steps;
    };

    explicit SceneService(Box& box);

    static QString loadPath(Kind kind = OfTile);
    static QString savePath(Kind kind = OfTile);

    /// One that was never saved is empty. The identifier of an action is "timer,action".
    Scene& scene(Kind kind, const QString& ID) { return scenes_[{kind, ID}]; }

private:
    Reply load(Kind kind, const Request& request);
    Reply save(Kind kind, const Request& request);

    std::map<std::pair<Kind, QString>, Scene> scenes_;
};

} // namespace lumo::box
