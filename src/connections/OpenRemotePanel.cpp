#include "connections/OpenRemotePanel.h"

#include "platform/Escape.h"
#include "platform/Numbers.h"
#include "platform/Xml.h"

#include <algorithm>

namespace lumo {
namespace {

double number(const XmlElement& element, QStringView attribute)
{
    return toNumber(element.attribute(attribute));
}

/// The name of a button's image says how it looks: "Shape~t.jpg" bears its name, "Shape~s~12.jpg" pictogram 12.
void readLook(OpenRemoteButton& button, QString image, const QString& name)
{
    const QStringList pieces = image.replace(u'@', u'_').remove(".jpg", Qt::CaseInsensitive).split(u'~');
    button.typ = pieces.first();
    const QString label = pieces.value(1);
    if (label == u"t")
        button.param.set("txt", unescape(name));
    else if ((label == u"s" || label == u"tv") && pieces.size() > 2)
        button.param.set("symbol", pieces[2]);
}

OpenRemoteButton readButton(const XmlElement& element, const QString& int_ID)
{
    OpenRemoteButton button;
    button.ID = element.attribute(u"id");
    button.param = {{"int_ID", int_ID},
                    {"ID", button.ID},
                    {"cmd_typ", "std"},
                    {"hasControlCommand", element.attribute(u"hasControlCommand") == u"true" ? "true" : "false"}};
    if (element.attribute(u"repeat") == u"true")
        button.param.set("dt_repeat", "500");

    for (const XmlElement& child : element.children) {
        if (child.name == u"default" && !child.children.empty()) {
            readLook(button, child.children.front().attribute(u"src"), element.attribute(u"name"));
        } else if (child.name == u"navigate") {
            button.param.set("nav_toScreen", child.attribute(u"toScreen"));
            button.param.set("nav_toGroup", child.attribute(u"toGroup"));
        }
    }
    return button;
}

OpenRemoteScreen readScreen(const XmlElement& element, const QString& int_ID)
{
    OpenRemoteScreen screen{.nom = element.attribute(u"name")};
    const auto place = [&](const XmlElement& holder, double x, double y, bool center) {
        for (const XmlElement& child : holder.children) {
            OpenRemoteButton button = readButton(child, int_ID);
            button.btnX = std::isfinite(x) ? x : 0;
            button.btnY = std::isfinite(y) ? y : 0;
            button.center = center;
            std::erase_if(screen.buttons, [&](const OpenRemoteButton& earlier) { return earlier.ID == button.ID; });
            screen.buttons.push_back(button);
        }
    };

    for (const XmlElement& layout : element.children) {
        const double left = number(layout, u"left");
        const double top = number(layout, u"top");
        if (layout.name == u"absolute") {
            place(layout, left, top, false);
        } else if (layout.name == u"grid") {
            const double dx = number(layout, u"width") / number(layout, u"cols");
            const double dy = number(layout, u"height") / number(layout, u"rows");
            for (const XmlElement& cell : layout.children)
                place(cell, left + dx / 2 + number(cell, u"x") * dx, top + dy / 2 + number(cell, u"y") * dy, true);
        }
    }
    return screen;
}

QStringList screensOf(const XmlElement& group)
{
    QStringList screens;
    for (const XmlElement& reference : group.children)
        screens << reference.attribute(u"ref");
    return screens;
}

} // namespace

OpenRemotePanel OpenRemotePanel::read(const XmlElement& root, const QString& int_ID)
{
    OpenRemotePanel panel;
    for (const XmlElement& section : root.children) {
        for (const XmlElement& item : section.children) {
            if (section.name == u"groups")
                panel.c_groups[escape(item.attribute(u"name"))] = screensOf(item);
            else if (section.name == u"screens")
                panel.c_screens[item.attribute(u"id")] = readScreen(item, int_ID);
        }
    }
    return panel;
}

} // namespace lumo
