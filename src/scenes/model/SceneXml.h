#pragma once

#include "platform/HttpRequest.h"
#include "platform/Xml.h"
#include "scenes/model/SceneModel.h"
#include "shell/services/Globals.h"

/// The requests and the answers of the box's scene services.
namespace lumo {

/// One scene on the box, and the two services that keep it.
struct SceneAddress {
    /// On the box of the shown project. A week timer's action is named "timer,action".
    SceneAddress(SceneType type, QString ID);

    HttpFields loadForm() const;
    /// `nom` is the name, which a week timer's action does not send.
    XmlElement saveDocument(const QString& nom, const SceneModel& scene) const;

    SceneType type;
    QString ID;
    QString loadUrl;
    QString saveUrl;
};

/// Reads the answer to a load or a save. A document that holds something, but nothing typed, is no scene: it is what
/// a web server's error page looks like.
std::optional<SceneModel> readScene(const XmlElement& answer);

} // namespace lumo
