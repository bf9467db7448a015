/*
 * Collects typed digits and, on ON or OFF, checks them against the two codes and writes the
 * result. Digit keys pass through enter(), which masks the display; test_Code() consumes the
 * digits and shows a message. Status reports decide through setAff() whether the pad is painted
 * ready or blocked.
 */
#include "controls/code/myCode_1.h"

#include "connections/myConnections.h"
#include "shell/services/Txt.h"

namespace lumo {
namespace {

/// 0 for the first code, 1 for the second.
std::optional<int> numberOfCode(const QString& typed, const ControlParams& param)
{
    // A code that was left empty is no way around the other one.
    if (typed.isEmpty() && !(param.label("code_1").isEmpty() && param.label("code_2").isEmpty()))
        return {};
    for (int number = 0; const char* key : {"code_1", "code_2"}) {
        // The first match wins, so two equal codes count as number 0.
        if (param.has(key) && param.text(key) == typed)
            return number;
        ++number;
    }
    return {};
}

} // namespace

myCode_1::myCode_1()
{
    // The tenth entry is empty, which leaves that key blank and without a handler; the eleventh is
    // 0, and digits.size() then indexes the twelfth key, DEL.
    const QStringList digits = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0"};
    for (size_t i = 0; const QString& digit : digits) {
        myBtnCmd& key = *face_.keys()[i++];
        key.setCaption(digit);
        if (!digit.isEmpty())
            key.f_onPress = [this, digit](myBtnCmd&) { enter(typed_ + digit); };
    }

    myBtnCmd& clear = *face_.keys()[digits.size()];
    clear.setCaption(Txt.testText("DEL"));
    clear.f_onPress = [this](myBtnCmd&) { enter({}); };

    for (const auto& [key, value] : {std::pair(&face_.mcBtnON(), 1), {&face_.mcBtnOFF(), 0}}) {
        key->setCaption(Txt.testText(value ? "ON" : "OFF"));
        key->f_onPress = [this, value = value](myBtnCmd&) { test_Code(value); };
        // The key's own release() has just painted it unselect, so the green or red must be put
        // back.
        key->f_onRelease = [this](myBtnCmd&) { setAff(); };
    }
}

void myCode_1::setParam(const ControlParams& params, const QString&)
{
    param = params;
    myConnections.setListener(param.text("int_ID"), *this, param);
}

void myCode_1::deleteListener()
{
    for (myBtnCmd* key : face_.keys())
        key->deleteListener();
    myConnections.clearListener(*this);
}

void myCode_1::setStatus(const KNXEvent& event)
{
    myConnections.setStatusBasic(event.data, param, *this);
    setAff();
}

void myCode_1::setAff()
{
    if (objStatus.inactif)
        face_.paintBlocked();
    else
        face_.paintReady(objStatus.value_1());
}

void myCode_1::enter(const QString& digits)
{
    typed_ = digits;
    face_.showMasked(typed_.size());
}

void myCode_1::test_Code(int value)
{
    // Taking the digits empties typed_ whatever the outcome, so each attempt starts afresh.
    const auto number = numberOfCode(std::exchange(typed_, {}), param);
    if (!number) {
        face_.showMessage(Txt.testText("INVALID CODE"));
        return;
    }
    face_.showMessage(Txt.testText("CODE OK") + (*number == 1 ? "_" : ""));
    // OFF with the second code gives 0,1. It is set before param is handed to sendValue().
    param.set("v_send", QString("%1,%2").arg(value).arg(*number));
    myConnections.sendValue(param.text("int_ID"), param, "");
}

} // namespace lumo
