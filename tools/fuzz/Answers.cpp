#include "box/services/OpenRemoteController.h"
#include "box/services/SceneService.h"
#include "connections/myConnections.h"
#include "controls/PageTile.h"
#include "data/store/paramVisu_AIR.h"
#include "fuzz/Target.h"
#include "pages/myPage.h"
#include "scenes/editor/myCmdScene.h"

namespace lumo {
namespace {

void answerWith(Rig& rig, const QByteArray& body, const QStringList& paths)
{
    rig.begin(body);
    for (const QString& path : paths)
        rig.box.http().serve(path, box::Reply::xml(body));
}

/// The box's answer to the loading and the saving of a scene, which is played and then edited.
const Target scenes("scenes", [](Rig& rig, const QByteArray& input) {
    if (!worthTheTrip(isXml(input)))
        return;
    answerWith(rig, input, {box::SceneService::loadPath(), box::SceneService::savePath()});
    const Rig::Tile tile = rig.tileTitled("Living room/Reading");
    rig.show(tile);
    require(rig.page().cmd_Scene.shown(), "The editor does not open");
    rig.touchAround(10, &rig.page().cmd_Scene);

    rig.begin(input);
    rig.show(*tile.category);
    for (PageTile* shown : rig.all<PageTile>())
        rig.tapTileKey(shown->nom);
    rig.advance(3000);
});

/// An OpenRemote controller's list of panels and, at the same time, each of these panels.
const Target openRemote("openremote", [](Rig& rig, const QByteArray& input) {
    using Controller = box::OpenRemoteController;
    if (!worthTheTrip(isXml(input)))
        return;
    answerWith(rig, input, {Controller::listPath, QString(Controller::panelPath) + u'*'});
    myConnections.open(Globals.paramVisu->getInterfaces());
    rig.settle();
    rig.show(rig.tileTitled("Living room/Television"));
    rig.touchAround(4);
});

} // namespace
} // namespace lumo
