#include "data/settings/RemoteAccessRequest.h"

#include "platform/Clock.h"
#include "platform/Sha1.h"
#include "shell/services/Globals.h"
#include "shell/services/Txt.h"

namespace lumo {
namespace {

constexpr auto success = "authsuccess";

constexpr std::pair<const char*, QString Texts::*> verdicts[] = {
    {success, &Texts::vpn_t7},
    {"authfailed:NOTAVICONNECTED", &Texts::vpn_t4},
    {"authfailed:NOACCOUNTFOUNDED", &Texts::vpn_t5},
    {"authfailed:NOMAC,NOUSERNAME,NOHASH", &Texts::vpn_t6},
};

QString textOf(const QByteArray& body)
{
    for (const auto& [verdict, text] : verdicts) {
        if (body == QByteArray(verdict))
            return Txt.*text;
    }
    return Txt.vpn_t8;
}

/// The password itself never travels, and its digest is good for one period of three minutes.
QString hashOf(const QString& password)
{
    constexpr qint64 periodMs = 180'000;
    return sha1(BuildSettings::remotePrefix + password + QString::number((Clock::now() + periodMs / 2) / periodMs));
}

QString withFirstColonAsDash(QString mac)
{
    if (const qsizetype colon = mac.indexOf(':'); colon >= 0)
        mac[colon] = '-';
    return mac;
}

} // namespace

RemoteAccessRequest::RemoteAccessRequest()
{
    request_.onComplete = [this](const QByteArray& body) { onAnswer(textOf(body), body == QByteArray(success)); };
    request_.onError = [this](const HttpError& error) {
        const bool answered = error.kind == HttpError::Status || error.kind == HttpError::TooLarge;
        onAnswer(answered ? Txt.vpn_t8 : Txt.vpn_t3, false);
    };
}

void RemoteAccessRequest::send(const ConfigRow& project)
{
    request_.get(Globals.URL_VPN_Access, {{"hash", hashOf(project.VPN_pwd)},
                                          {"username", project.VPN_user},
                                          {"mac", withFirstColonAsDash(project.SN_Box)}});
}

} // namespace lumo
