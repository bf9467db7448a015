#pragma once

#include "data/store/ProjectReplay.h"
#include "platform/HttpRequest.h"

namespace lumo {

/// Downloads the shown project from its box and has `Globals.myDB` replay it. Until the commit the old project stays
/// whole, also when a run is dropped by starting another or by destroying this object.
class mySyncroDB_AIR {
public:
    mySyncroDB_AIR();

    /// Reports `Connecting` at once, and all else from the event loop.
    void startSyncro();

    QString user;
    QString pwd;
    SyncStatusSlot affStatus;

private:
    void answered(std::optional<ProjectExport> answer);

    HttpRequest loader_;
    BackgroundJob parsing_;
    std::unique_ptr<ProjectReplay> replay_;
};

} // namespace lumo
