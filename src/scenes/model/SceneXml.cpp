/*
 * Translates between a scene in memory and the documents of the box. `SceneAddress` picks the
 * services by scene type and builds the load form and the save document. `readScene` turns an
 * answer, nested by function, panel and model, back into a flat list of steps. Delays pass through
 * as plain numbers, so their unit is left to the caller.
 */
#include "scenes/model/SceneXml.h"

#include "platform/Escape.h"
#include "platform/Numbers.h"
#include "scenes/model/BoxReply.h"

namespace lumo {
namespace {

using LabelType = SceneRecorder::LabelType;

constexpr auto protocolVersion = "2.0";

struct Services {
    const char* load;
    const char* save;
};

Services servicesOf(SceneType type)
{
    switch (type) {
    case SceneType::timer:
        return {Globals.URL_loadSceneTimer, Globals.URL_saveSceneTimer};
    case SceneType::timer_2:
        return {Globals.URL_loadSceneTimerWeek, Globals.URL_saveSceneTimerWeek};
    case SceneType::scene:
        break;
    }
    return {Globals.URL_loadScene, Globals.URL_saveScene};
}

// "12,3" gives timer 12 and action 3; without a comma the action is empty.
HttpFields timerAndAction(const QString& ID)
{
    return {{"ID_Timer", ID.section(',', 0, 0)}, {"ID_Action", ID.section(',', 1, 1)}};
}

void addTexts(XmlElement& parent, const HttpFields& texts)
{
    for (const auto& [name, text] : texts)
        parent.add({name, {}, text});
}

// The field names have to match those that `readStep` looks up, or a saved step comes back
// incomplete. `newFct` and `n` are not sent, since they matter only to the editor.
HttpFields fieldsOf(const SceneElement& step)
{
    return {
        {"ID_fct", step.ID_fct},
        {"ID_cmd", step.ID_cmd},
        {"ID_model", step.ID_model},
        {"label_type", step.label_type == LabelType::symbol ? "symbol" : "txt"},
        {"label_param", step.label_param},
        {"valeur", step.valeur},
        {"interface", step.interface},
        {"cmd", step.cmd},
        {"DPT", step.DPT},
        {"delay", numberText(step.delay)},
    };
}

SceneElement readStep(const TypedRecord& fields, const StepKey& filedUnder)
{
    // An identifier missing from the fields is taken from the keys of the records around them. One
    // that is present wins, even if it is empty.
    const auto identifier = [&](const QString& field, const QString& fallback) {
        return fields.has(field) ? fields.text(field) : fallback;
    };
    return {
        {identifier("ID_fct", filedUnder.ID_fct), identifier("ID_cmd", filedUnder.ID_cmd),
         identifier("ID_model", filedUnder.ID_model)},
        fields.text("label_type") == "symbol" ? LabelType::symbol : LabelType::txt,
        fields.text("label_param"),
        fields.text("valeur"),
        fields.text("interface"),
        fields.text("cmd"),
        fields.text("DPT"),
        fields.number("delay"),
    };
}

/// The records inside a record, each with the identifier that ends its key: "fct_12" gives "12".
std::vector<std::pair<QString, const TypedRecord*>> recordsIn(const TypedRecord& record)
{
    // The pointers lead into `record`, which must therefore outlive the result.
    std::vector<std::pair<QString, const TypedRecord*>> found;
    for (const TypedRecord::Entry& entry : record.entries()) {
        // Plain entries such as a version are passed over. The identifier starts after the first
        // underscore and keeps any later one: "fct_12_3" gives "12_3".
        if (entry.record())
            found.emplace_back(entry.key.section('_', 1), entry.record());
    }
    return found;
}

} // namespace

// Both URLs are built once, here, so a later save goes to the box and the service that were
// current when the scene was addressed.
SceneAddress::SceneAddress(SceneType type, QString ID)
    : type(type), ID(std::move(ID)), loadUrl(Globals.setURLBox(servicesOf(type).load)),
      saveUrl(Globals.setURLBox(servicesOf(type).save))
{
}

HttpFields SceneAddress::loadForm() const
{
    return type == SceneType::timer_2 ? timerAndAction(ID) : HttpFields{{"ID", ID}, {"version_visu", protocolVersion}};
}

XmlElement SceneAddress::saveDocument(const QString& nom, const SceneModel& scene) const
{
    XmlElement xml{"xml"};
    addTexts(xml, {{"version", protocolVersion}});
    if (type == SceneType::timer_2)
        addTexts(xml, timerAndAction(ID));
    else
        addTexts(xml, {{"Name", escape(nom)}, {"ID_scene", ID}, {"visu_version", protocolVersion}});
    for (const SceneElement& step : scene.steps)
        addTexts(xml.add({"elem"}), fieldsOf(step));
    return xml;
}

std::optional<SceneModel> readScene(const XmlElement& answer)
{
    const auto reply = readReply(answer);
    if (!reply)
        return {};

    // An answer that is merely empty gets this far and yields a scene without steps, unlike an
    // unreadable one, which yields none.
    SceneModel scene;
    if (reply->has("version_scene"))
        scene.version_scene = reply->text("version_scene");
    for (const auto& [ID_fct, function] : recordsIn(*reply)) {
        for (const auto& [ID_cmd, panel] : recordsIn(*function)) {
            // Steps are appended in the order of the answer, without the regrouping and the
            // replacement of duplicates that `put` does. Their `newFct` stays false, which marks
            // them as known to the box.
            for (const auto& [ID_model, fields] : recordsIn(*panel))
                scene.steps.push_back(readStep(*fields, {ID_fct, ID_cmd, ID_model}));
        }
    }
    return scene;
}

} // namespace lumo
