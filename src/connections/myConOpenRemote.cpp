#include "connections/myConOpenRemote.h"

#include "connections/BoxHost.h"
#include "platform/Escape.h"

namespace lumo {

myConOpenRemote::myConOpenRemote(const InterfaceParams& params, QString identifier)
    : InterfaceConnection(std::move(identifier)), param(params)
{
    param.set("ip", hostOrBox(param.text("ip")));
    base_ = "http://" + param.text("ip") + u':' + param.text("port");

    loader_.url = base_ + param.text("request_id_list");
    loader_.expectRoot([this](const XmlElement& list) {
        for (const XmlElement& panel : list.children)
            panelsToLoad_ << escape(panel.attribute(u"name"));
        loadNextPanel();
    });
    loader_.startLoad();
}

void myConOpenRemote::loadNextPanel()
{
    if (panelsToLoad_.isEmpty())
        return;
    const QString name = panelsToLoad_.takeFirst();
    loader_.url = base_ + param.text("request_panel") + name;
    loader_.expectRoot(
        [this, name](const XmlElement& panel) {
            controls[name] = OpenRemotePanel::read(panel, ID);
            loadNextPanel();
        },
        [this] { loadNextPanel(); });
    loader_.startLoad();
}

QString myConOpenRemote::sendValue(const ControlParams& record, const QString& /*valeur*/)
{
    if (record.text("hasControlCommand") != u"true")
        return {};
    // The identifier comes from the controller and stays one segment of the path.
    const QString address = base_ + param.text("send_cmd") + percentEncode(record.text("ID")) +
                            (record.text("cmd_typ") == u"std" ? "/click" : "");
    HttpRequest::fireAndForget(address);
    return address;
}

void myConOpenRemote::sendSceneString(const QString& command)
{
    HttpRequest::fireAndForget(command);
}

} // namespace lumo
