#include "connections/myConnections.h"

#include "connections/box/myConKNX_V2.h"
#include "connections/myConOpenRemote.h"
#include "connections/myConURL.h"
#include "data/store/paramVisu_AIR.h"
#include "platform/EventLoop.h"
#include "platform/Node.h"
#include "shell/services/Globals.h"

#include <algorithm>

namespace lumo {
namespace {

std::shared_ptr<InterfaceConnection> connectionFor(const InterfaceRecord& record)
{
    if (record.int_type == u"KNX")
        return std::make_shared<myConKNX_V2>(record.param, record.ID);
    if (record.int_type == u"URL")
        return std::make_shared<myConURL>(record.ID);
    if (record.int_type == u"openremote")
        return std::make_shared<myConOpenRemote>(record.param, record.ID);
    return nullptr;
}

} // namespace

ConnectionRegistry myConnections;

void ConnectionRegistry::init(Text& texte)
{
    open(Globals.paramVisu ? Globals.paramVisu->getInterfaces() : ElemList<InterfaceRecord>(), &texte);
}

void ConnectionRegistry::open(const ElemList<InterfaceRecord>& records, Text* texte)
{
    broadcast(&InterfaceConnection::deleteListener);
    for (auto& [key, old] : std::exchange(interfaces, {}))
        destroyAfterEvent(std::move(old));
    int_ID.clear();
    texte_ = texte;

    for (const auto& record : records) {
        int_ID << record->ID;
        if (const auto opened = connectionFor(*record)) {
            opened->setAff = [this, ID = record->ID] { showStates(ID); };
            interfaces[keyOf(record->ID)] = opened;
        }
    }
    // Without a box nobody would ever replace the last words of the old one, nor take down the banner it raised while
    // it closed.
    if (std::ranges::none_of(interfaces, [](const auto& entry) { return entry.second->display_flag; })) {
        if (texte)
            texte->setText({});
        if (Globals.mcNotConnected)
            Globals.mcNotConnected->setVisible(false);
    }
}

void ConnectionRegistry::showStates(const QString& reporter)
{
    QString text = reporter == u"0" ? QString() : u'(' + reporter + ") ";
    for (const QString& ID : std::as_const(int_ID)) {
        if (const InterfaceConnection* each = connection(ID); each && each->display_flag)
            text += each->display_txt;
    }
    if (texte_)
        texte_->setText(text);
}

void ConnectionRegistry::broadcast(void (InterfaceConnection::*operation)())
{
    for (const QString& ID : std::as_const(int_ID)) {
        if (InterfaceConnection* each = connection(ID))
            (each->*operation)();
    }
}

void ConnectionRegistry::setSleepMode()
{
    broadcast(&InterfaceConnection::setSleepMode);
}

void ConnectionRegistry::clearSleepMode()
{
    broadcast(&InterfaceConnection::clearSleepMode);
}

void ConnectionRegistry::sendWatchList()
{
    broadcast(&InterfaceConnection::sendWatchList);
}

void ConnectionRegistry::clearAllWatch()
{
    broadcast(&InterfaceConnection::clearAllWatch);
}

void ConnectionRegistry::setListener(const QString& ID, StatusControl& obj, const ControlParams& map)
{
    if (InterfaceConnection* target = connection(ID))
        target->setListener(obj, map);
}

void ConnectionRegistry::clearListener(StatusControl& obj)
{
    for (const auto& registration : std::exchange(obj.registrations_, {}))
        Globals.instance.removeEventListener(registration.eventName, obj);
    obj.merger_ = {};
}

QString ConnectionRegistry::sendValue(const QString& ID, const ControlParams& param, const QString& valeur)
{
    InterfaceConnection* target = connection(ID);
    return target ? target->sendValue(param, valeur) : QString();
}

QString ConnectionRegistry::sendRGB(const QString& ID, const ControlParams& param, const RGBValue& colour,
                                    const QString& mode)
{
    InterfaceConnection* target = connection(ID);
    return target ? target->sendRGB(param, colour, mode) : QString();
}

void ConnectionRegistry::sendSceneString(const QString& ID, const QString& command)
{
    if (InterfaceConnection* target = connection(ID))
        target->sendSceneString(command);
}

void ConnectionRegistry::merge(StatusMerger::Merge StatusMerger::*merger, const ValueEvent& reponse,
                               const ControlParams& param, StatusControl& mc)
{
    if (connection<myConKNX_V2>(param.text(QStringLiteral("int_ID"))))
        (mc.merger_.*merger)(reponse, param, mc.objStatus);
}

void ConnectionRegistry::setStatusBasic(const ValueEvent& reponse, const ControlParams& param, StatusControl& mc)
{
    merge(&StatusMerger::setStatusBasic, reponse, param, mc);
}

void ConnectionRegistry::setStatusLight(const ValueEvent& reponse, const ControlParams& param, StatusControl& mc)
{
    merge(&StatusMerger::setStatusLight, reponse, param, mc);
}

void ConnectionRegistry::setStatusSlider(const ValueEvent& reponse, const ControlParams& param, StatusControl& mc)
{
    merge(&StatusMerger::setStatusSlider, reponse, param, mc);
}

void ConnectionRegistry::setStatusRGB(const ValueEvent& reponse, const ControlParams& param, StatusControl& mc)
{
    merge(&StatusMerger::setStatusRGB, reponse, param, mc);
}

void ConnectionRegistry::setStatusBlind(const ValueEvent& reponse, const ControlParams& param, StatusControl& mc)
{
    merge(&StatusMerger::setStatusBlind, reponse, param, mc);
}

void ConnectionRegistry::setStatusAC(const ValueEvent& reponse, const ControlParams& param, StatusControl& mc)
{
    merge(&StatusMerger::setStatusAC, reponse, param, mc);
}

void ConnectionRegistry::setStatusVentil(const ValueEvent& reponse, const ControlParams& param, StatusControl& mc)
{
    merge(&StatusMerger::setStatusVentil, reponse, param, mc);
}

void ConnectionRegistry::setStatusBtnCmd(const ValueEvent& reponse, const ControlParams& param, StatusControl& mc)
{
    merge(&StatusMerger::setStatusBtnCmd, reponse, param, mc);
}

void ConnectionRegistry::setStatusStIcon(const ValueEvent& reponse, const ControlParams& param, StatusControl& mc)
{
    merge(&StatusMerger::setStatusStIcon, reponse, param, mc);
}

} // namespace lumo
