#include "connections/box/myConKNX_V2.h"

#include "connections/ParamLists.h"
#include "connections/StatusControl.h"
#include "connections/codec/DPT_KNX.h"
#include "platform/Node.h"
#include "shell/services/Globals.h"

namespace lumo {
namespace {

constexpr auto hello = "CH visu_basic,NUVP/0.1";
constexpr int longestWatchLine = 99;
constexpr int defaultSpacing = 200;
constexpr int colourSpacing = 50;

} // namespace

myConKNX_V2::myConKNX_V2(const InterfaceParams& param, QString identifier)
    : InterfaceConnection(std::move(identifier)),
      SocketKNX(param.text("IP_Socket"), truncateToInt(param.number("Port_Socket")), hello, param.number("dt_watchdog"),
                param.number("dt_autotest"))
{
    SocketKNX.reception = [this](const QString& line) { reception(line); };
    SocketKNX.affStatus = [this](mySocketKNX::Status status) { affStatus(status); };
    SocketKNX.connect();
}

void myConKNX_V2::deleteListener()
{
    SocketKNX.deleteListener();
    SocketKNX.disconnect();
}

void myConKNX_V2::affStatus(mySocketKNX::Status status)
{
    using enum mySocketKNX::Status;
    static const std::map<mySocketKNX::Status, QString> texts = {{connecting, "KNX Connecting..."},
                                                                 {connected, ""},
                                                                 {disconnected, "KNX Disconnected"},
                                                                 {errorIO, "KNX I/O Error"},
                                                                 {errorSecurity, "KNX Security Error"}};
    if (const auto text = texts.find(status); text != texts.end()) {
        f_connected = status == connected;
        display_flag = !f_connected;
        display_txt = text->second;
    }
    if (Globals.mcNotConnected)
        Globals.mcNotConnected->setVisible(!f_connected);
    setAff();
}

void myConKNX_V2::reception(const QString& line)
{
    if (line.startsWith(u"dE") || line.startsWith(u"eE"))
        report(QStringView(line).mid(3));
    else if (line.startsWith(u"aH"))
        initWatch();
}

void myConKNX_V2::report(QStringView text)
{
    const QList<QStringView> pieces = text.split(u'=');
    const QString adr = pieces.first().toString();
    const QString* DPT = adrTable.typeOf(adr);
    if (!DPT)
        return;
    const auto raw = pieces.size() > 1 ? std::optional(pieces[1]) : std::nullopt;
    const KNXEvent event{statusEventName(ID, adr), {adr, DPT_KNX::fromKNX(raw, *DPT)}};
    Globals.instance.dispatchEvent(event.type, event);
}

void myConKNX_V2::setListener(StatusControl& obj, const ControlParams& map)
{
    QStringList addresses;
    QStringList types;
    const auto collect = [&](const QString& addressKey, const QString& typeKey) {
        // Types beyond a key's own addresses would otherwise go to those of the next key.
        const QStringList own = map.list(addressKey);
        addresses << own;
        types << map.list(typeKey).mid(0, own.size());
        types.resize(addresses.size(), itemOrLast(types, types.size()));
    };

    collect("adr_KNX_status", "DPT_KNX_status");
    for (int i = 1; map.has(numberedKey("adr_KNX_status", i)); ++i)
        collect(numberedKey("adr_KNX_status", i), numberedKey("DPT_KNX_status", i));
    if (!map.text("DPT_KNX_blocking").isEmpty())
        collect("adr_KNX_blocking", "DPT_KNX_blocking");

    for (qsizetype i = 0; i < addresses.size(); ++i) {
        if (isGroupAddress(addresses[i]))
            listen(obj, addresses[i], types[i]);
    }
}

void myConKNX_V2::listen(StatusControl& obj, const QString& adr, const QString& DPT)
{
    const QString eventName = statusEventName(ID, adr);
    obj.registrations_.push_back({eventName, adrTable.hold(adr, DPT)});
    Globals.instance.addEventListener(eventName, obj);
    str_watch << adr;
}

void myConKNX_V2::sendWatchList()
{
    str_watch.removeDuplicates();
    sendPacked("WE ", std::exchange(str_watch, {}));
}

void myConKNX_V2::initWatch()
{
    sendPacked("WE ", adrTable.held());
}

void myConKNX_V2::clearAllWatch()
{
    sendPacked("UE ", adrTable.all());
    str_watch.clear();
    adrTable.clear();
}

void myConKNX_V2::sendPacked(const QString& prefix, const QStringList& addresses)
{
    QString line;
    for (const QString& adr : addresses) {
        if (!line.isEmpty() && line.size() + 1 + adr.size() > longestWatchLine)
            SocketKNX.send(std::exchange(line, {}));
        line += (line.isEmpty() ? prefix : QString(u',')) + adr;
    }
    if (!line.isEmpty())
        SocketKNX.send(line);
}

void myConKNX_V2::sendSceneString(const QString& command)
{
    // A step recorded from an element without addresses holds no line of the protocol.
    if (command != noAction)
        SocketKNX.send(command);
}

QString myConKNX_V2::sendValue(const ControlParams& record, const QString& valeur)
{
    if (!record.has("adr_KNX") || !record.has("DPT_KNX"))
        return noAction.toString();
    const WriteItems items = valueItems(record, valeur);
    const double dt = record.number("dt");
    if (!Globals.modeRecScene || Globals.RecSceneLive)
        writes_.start(items, dt > 0 ? truncateToInt(std::ceil(dt)) : defaultSpacing);
    return writeLine(items, dt);
}

QString myConKNX_V2::sendRGB(const ControlParams& record, const RGBValue& colour, const QString& mode)
{
    QString line;
    if (mode == u"3x1")
        line = writeLine(channelItems(record, colour), colourSpacing);
    else if (mode == u"RGB")
        line = writeLine(packedColourItems(record, colour));
    SocketKNX.send(line);
    return line;
}

} // namespace lumo
