#include "connections/camAxis.h"

#include "platform/Numbers.h"

#include <QHash>
#include <QUrl>

namespace lumo {
namespace {

/// The parameter behind its introduction if it is a number, else nothing.
QString ifNumber(const ControlParams& param, const QString& key, const QString& introduction)
{
    return isNumber(param.number(key)) ? introduction + param.text(key).trimmed() : QString();
}

QString userInformation(const ControlParams& param)
{
    if (param.text("conTyp") != u"user_pwd" || param.text("username").isEmpty())
        return {};
    return QString::fromLatin1(QUrl::toPercentEncoding(param.text("username")) + ':' +
                               QUrl::toPercentEncoding(param.text("pwd")) + '@');
}

QString path(const ControlParams& param)
{
    const QString steer = "/axis-cgi/com/ptz.cgi?";
    const QHash<QString, QString> paths = {
        {"img", "/jpg/image.jpg" + ifNumber(param, "compression", "?compression=")},
        {"zoom", steer + "continuouszoommove="},
        {"move", steer + "continuouspantiltmove="},
        {"preset", steer + "gotoserverpresetno=" + param.text("n_preset")},
    };
    return paths.value(param.text("function"));
}

} // namespace

QString camAxis::getUrlFunction(const ControlParams& param)
{
    const QString host = param.label("IP");
    const QString function = path(param);
    if (host.isEmpty() || function.isEmpty())
        return {};
    const QString port = ifNumber(param, "port", ":");
    return "http://" + userInformation(param) + host + (port == u":" ? QString() : port) + function;
}

} // namespace lumo
