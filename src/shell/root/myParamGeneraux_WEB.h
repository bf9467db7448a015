#pragma once

#include "platform/Node.h"

namespace lumo {

/// The settings side of the web publication, which whoever publishes the app supplies.
class myParamGeneraux_WEB : public Node {
public:
    /// Fetches the project into `Globals.myDB`, and then calls `endSyncro`.
    virtual void startSyncro(const QString& language) = 0;

    CallbackSlot<> endSyncro;
};

/// What the web publication is given by the page that holds it.
struct WebHost {
    QString loadAddress;
    std::unique_ptr<myParamGeneraux_WEB> settingsSide;
};

} // namespace lumo
