/*
 * Plays an OpenRemote controller over HTTP: it lists the panels, sends one of them as XML and says
 * OK to commands. The documents are written from `panels` at each request, so later changes show
 * up. The `write` overloads call one another from panel through screen to button, while nested
 * Element objects open and close the tags.
 */
#include "box/services/OpenRemoteController.h"

#include "box/Box.h"

#include <QXmlStreamWriter>

namespace lumo::box {
namespace {

using Controller = OpenRemoteController;

/// An XML element that is open for as long as this lives.
class Element {
public:
    Element(QXmlStreamWriter& out, const QString& name, const Params& attributes = {}) : out_(out)
    {
        out.writeStartElement(name);
        // Params is a sorted map, so the attributes come out in the order of their keys. Each
        // value must hold text; NULL has no form here.
        for (const auto& [key, value] : attributes)
            out.writeAttribute(key, *value.text);
    }
    // Tags close in the reverse order of construction, so an Element needs a variable to live in;
    // a temporary would close before its content is written.
    ~Element() { out_.writeEndElement(); }

private:
    QXmlStreamWriter& out_;
};

Reply document(const std::function<void(QXmlStreamWriter&)>& writeContent)
{
    QByteArray bytes;
    QXmlStreamWriter out(&bytes);
    out.writeStartDocument();
    out.writeStartElement("openremote");
    out.writeDefaultNamespace("http://www.openremote.org");
    writeContent(out);
    // Also closes the root element, which has no end call of its own.
    out.writeEndDocument();
    return Reply::xml(bytes);
}

void write(QXmlStreamWriter& out, const Controller::Button& button)
{
    const Element element(out, "button",
                          {{"id", button.id},
                           {"name", button.name},
                           {"hasControlCommand", button.hasCommand ? "true" : "false"},
                           {"repeat", button.repeats ? "true" : "false"}});
    if (button.toScreen)
        const Element navigate(out, "navigate", {{"toScreen", *button.toScreen}});
    const Element look(out, "default");
    // Destroyed first, so the image closes inside `default`, and that inside the button.
    const Element image(out, "image", {{"src", button.image}});
}

void write(QXmlStreamWriter& out, const Controller::Screen& screen)
{
    const Element element(out, "screen", {{"id", screen.id}, {"name", screen.name}});
    for (const auto& button : screen.buttons) {
        // Here `place` is a position on the screen; in the grids below it is the column and row of
        // a cell.
        const Element absolute(out, "absolute", {{"left", button.place.x()}, {"top", button.place.y()}});
        write(out, button);
    }
    for (const auto& [area, columns, rows, buttons] : screen.grids) {
        const Element grid(out, "grid",
                           {{"left", area.x()},
                            {"top", area.y()},
                            {"width", area.width()},
                            {"height", area.height()},
                            {"cols", columns},
                            {"rows", rows}});
        for (const auto& button : buttons) {
            const Element cell(out, "cell", {{"x", button.place.x()}, {"y", button.place.y()}});
            write(out, button);
        }
    }
}

void write(QXmlStreamWriter& out, const Controller::RemotePanel& panel)
{
    out.writeStartElement("screens");
    for (const auto& group : panel.groups) {
        for (const auto& screen : group.screens)
            write(out, screen);
    }
    // Ended by hand, because `groups` has to follow as a sibling; an Element would stay open to
    // the end of the function.
    out.writeEndElement();

    const Element groups(out, "groups");
    for (const auto& group : panel.groups) {
        const Element element(out, "group", {{"name", group.name}});
        // A group holds no screens itself, just references to the ids written above.
        for (const auto& screen : group.screens)
            const Element include(out, "include", {{"type", "screen"}, {"ref", screen.id}});
    }
}

} // namespace

OpenRemoteController::OpenRemoteController(Box& box)
{
    box.http().route(listPath, [this](const Request&) {
        return document([this](QXmlStreamWriter& out) {
            for (const RemotePanel& panel : panels)
                const Element element(out, "panel", {{"name", panel.name}});
        });
    });
    box.http().route(QString(panelPath) + '*', [this](const Request& request) {
        const auto panel = std::ranges::find(panels, request.path.section('/', -1), &RemotePanel::name);
        if (panel == panels.end())
            return Reply::error(404);
        return document([&](QXmlStreamWriter& out) { write(out, *panel); });
    });
    // Whatever command is sent gets this same answer, and nothing goes on to the bus from here.
    box.http().serve(QString(commandPath) + '*', {"OK"});
}

Interface OpenRemoteController::interface()
{
    // Uses the constants that the constructor routes, so the app asks at the paths where this
    // service answers.
    return {openRemoteInterface,
            "OpenRemote",
            "openremote",
            {{"ip", "local"},
             {"port", httpPortMark},
             {"request_id_list", listPath},
             {"request_panel", panelPath},
             {"send_cmd", commandPath}}};
}

} // namespace lumo::box
