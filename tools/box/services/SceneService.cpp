/*
 * Loads and saves scenes over HTTP, with a pair of routes for each kind. A save replaces the name
 * and the steps of the scene under its kind and identifier, then answers as a load does. Looking a
 * scene up creates it, so loading an unknown identifier gives an empty one.
 */
#include "box/services/SceneService.h"

#include "box/Box.h"
#include "box/net/Markup.h"

#include <algorithm>

namespace lumo::box {
namespace {

using Fields = QMap<QString, QString>;

// Indexed by Kind, so the order must follow the enumerators: OfTimer is 1 and leads to
// loadSceneTimer.php.
constexpr const char* serviceNames[] = {"Scene", "SceneTimer", "SceneTimerWeek"};

/// The object of that key inside another, added if need be.
Markup& objectIn(Markup& parent, const QString& key)
{
    const auto found =
        std::ranges::find(parent.children, key, [](const auto& each) { return each.attribute(u"attr"); });
    return found != parent.children.end() ? *found : parent.add({"object", {{"attr", key}}});
}

Reply replyWith(const SceneService::Scene& scene)
{
    Markup root{"xml"};
    if (!scene.version.isEmpty())
        root.add({"string", {{"attr", "version_scene"}, {"value", scene.version}}});
    for (const SceneService::Step& step : scene.steps) {
        // A step with ID_fct 3, ID_cmd 5 and ID_model 2 goes to fct_3, cmd_5, model_2. Steps that
        // share a function or a command share its object too.
        Markup& panel = objectIn(objectIn(root, "fct_" + step["ID_fct"]), "cmd_" + step["ID_cmd"]);
        Markup& control = objectIn(panel, "model_" + step["ID_model"]);
        for (const auto& [field, value] : step.asKeyValueRange()) {
            const bool numeric = field == "delay" || field.startsWith("ID_");
            control.add({numeric ? "integer" : "string", {{"attr", field}, {"value", value}}});
        }
    }
    return Reply::xml(root.write());
}

Fields textsIn(const Markup& element)
{
    Fields texts;
    // A name that occurs twice keeps its last text.
    for (const Markup& child : element.children)
        texts[child.name] = child.text;
    return texts;
}

QString identifierIn(const Fields& fields, SceneService::Kind kind, const QString& key)
{
    // Timer 7 and action 2 give "7,2". The other kinds name their field differently in a load and
    // in a save, hence the key.
    return kind == SceneService::OfAction ? fields["ID_Timer"] + ',' + fields["ID_Action"] : fields[key];
}

} // namespace

SceneService::SceneService(Box& box)
{
    for (const Kind kind : {OfTile, OfTimer, OfAction}) {
        box.http().route(loadPath(kind), [this, kind](const Request& request) { return load(kind, request); });
        box.http().route(savePath(kind), [this, kind](const Request& request) { return save(kind, request); });
    }
}

QString SceneService::loadPath(Kind kind)
{
    return QString("/common-tavi/load%1.php").arg(serviceNames[kind]);
}

QString SceneService::savePath(Kind kind)
{
    return QString("/common-tavi/save%1.php").arg(serviceNames[kind]);
}

Reply SceneService::load(Kind kind, const Request& request)
{
    return replyWith(scene(kind, identifierIn(request.fields, kind, "ID")));
}

Reply SceneService::save(Kind kind, const Request& request)
{
    // An unreadable body is refused before any scene is looked up, and so created.
    const std::optional<Markup> document = Markup::read(request.body);
    if (!document)
        return Reply::error(400);

    const Fields head = textsIn(*document);
    Scene& saved = scene(kind, identifierIn(head, kind, "ID_scene"));
    saved.name = unescaped(head["Name"]);
    saved.steps.clear();
    for (const Markup& child : document->children) {
        if (child.name == "elem")
            saved.steps.push_back(textsIn(child));
    }
    return replyWith(saved);
}

} // namespace lumo::box
