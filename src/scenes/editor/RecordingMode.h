#pragma once

#include "platform/Node.h"
#include "shell/services/Globals.h"

namespace lumo {

/// The whole app, shrunk inside a frame with a banner, while its controls record a scene.
class RecordingMode {
public:
    /// The user has ended the recording, and the page that it began on is open again.
    CallbackSlot<> onEnd;

    /// Remembers the open page and leaves it for the home page.
    void start(std::shared_ptr<SceneRecorder> recorder);
    /// Opens that page again, with or without a flip.
    void reopenPage(bool flip) const;
    /// Makes the open page the one to come back to.
    void rememberPage();

private:
    struct Position {
        QString ID_Nav;
        QString ID_Theme;
        QString ID_Fonction;
        QString PageName;
        int Theme_Gen_Actif = -1;
    };

    void addFrame();
    void end();

    Position position_;
    NodeRef<> frame_;
};

} // namespace lumo
