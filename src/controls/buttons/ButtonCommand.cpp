/*
 * Writes a button's press or release and offers the resulting command to the scene recorder as one
 * step.
 */
#include "controls/buttons/ButtonCommand.h"

#include "connections/myConnections.h"
#include "shell/services/Globals.h"
#include "shell/services/SceneRecorder.h"

namespace lumo {
namespace {

// A button without an int_ID writes nothing, and its empty result later makes record() return
// early.
QString send(const ControlParams& param, const QString& value)
{
    return param.has("int_ID") ? myConnections.sendValue(param.text("int_ID"), param, value) : QString();
}

} // namespace

QString ButtonCommand::sendPress() const
{
    return send(param, "");
}

QString ButtonCommand::sendRelease() const
{
    return param.text("f_release") == "1" ? send(param, "release") : QString();
}

void ButtonCommand::record(const QString& command, bool select, double delay) const
{
    if (!Globals.modeRecScene || !Globals.SceneFunction || dimmed || command.isEmpty())
        return;
    using enum SceneRecorder::LabelType;
    // A txt that is absent or reads null makes the recorded step carry the symbol as its label
    // instead.
    const bool captioned = param.text("txt", "null") != "null";
    Globals.SceneFunction->setBtnFunction(ID, select, captioned ? txt : symbol,
                                          param.text(captioned ? "txt" : "symbol"), param.text("int_ID"),
                                          param.text("DPT_KNX"), command, delay);
}

} // namespace lumo
