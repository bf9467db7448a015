/*
 * Shows a state as a bar, with a power key where the tile can be switched. setUp picks the kind of
 * bar from the page type and the status type; mergeStatus uses it to choose how an event is read,
 * and drawStatus to scale the result to the bar. On a "multimedia_VOSK" page the bar follows the
 * source that is playing, and the tile may open its panel by itself.
 */
#include "pages/tiles/myFunctionLight.h"

#include "connections/myConnections.h"
#include "pages/panel/myCmd.h"

#include <algorithm>

namespace lumo {

myFunctionLight::myFunctionLight()
    : mcOmbre2(addDivider()), mcSymbol(addPart<mySymbol>("mcSymbol", Pictogram::Power, 30)),
      mcStatus(addPart<StatusBar>("mcStatus"))
{
    const double barEnd = keyZone().left() - 14;
    mcSymbol.setPosition(keyCentre());
    // The bar is placed by its centre and stretched from its own length to fill the space between
    // nameLeft and the key.
    mcStatus.setPosition((nameLeft + barEnd) / 2, 59);
    mcStatus.setScale((barEnd - nameLeft) / StatusBar::length);
}

myFunctionLight::Bar myFunctionLight::barKind() const
{
    // The page type wins over the status type, which is looked at only for other pages. An
    // unlisted status type gets no bar.
    if (type == "multimedia")
        return Bar::none;
    if (type == "multimedia_VOSK")
        return Bar::source;
    static const QHash<QString, Bar> byStatusType = {{"switch", Bar::onOff},
                                                     {"switch_1", Bar::onOff},
                                                     {"switch_1_PR", Bar::onOff},
                                                     {"dimmer", Bar::percent},
                                                     {"rgb_color", Bar::colour}};
    return byStatusType.value(param_int.text("statusType"), Bar::none);
}

void myFunctionLight::setUp()
{
    bar_ = barKind();
    // "switch_1_PR" has an on/off bar like the other switches but no key.
    const bool switches = bar_ != Bar::none && bar_ != Bar::source && param_int.text("statusType") != "switch_1_PR";
    mcSymbol.setVisible(switches && canWrite());
    mcOmbre2.setVisible(showsKey());
    // Without a bar the name is centred over the whole tile, with equal margins.
    if (bar_ == Bar::none)
        centreName(nameLeft, standardSize.width() - nameLeft);
}

void myFunctionLight::mergeStatus(const ValueEvent& event)
{
    if (type == "multimedia")
        return;
    // "rgb_basic" is read as a colour although barKind gives it no bar.
    if (bar_ == Bar::source)
        myConnections.setStatusBasic(event, param_int, *this);
    else if (bar_ == Bar::colour || param_int.text("statusType") == "rgb_basic")
        myConnections.setStatusRGB(event, param_int, *this);
    else
        myConnections.setStatusLight(event, param_int, *this);
}

void myFunctionLight::drawStatus()
{
    switch (bar_) {
    case Bar::none:
        return mcStatus.show(NaN);
    case Bar::onOff:
        return mcStatus.show(objStatus.valeur);
    case Bar::percent:
        // The bar takes a fraction, so 40 percent becomes 0.4; an on/off value is passed on as it
        // is.
        return mcStatus.show(objStatus.valeur / 100);
    case Bar::colour:
        return mcStatus.show(brightestChannel() / 100);
    case Bar::source:
        return followSource();
    }
}

double myFunctionLight::brightestChannel() const
{
    const bool white = param.text("RGB_Type") == "RGBW" || param_int.text("RGB_Type") == "RGBW";
    // A lamp without white counts it as 0, so an unknown white value cannot blank the bar.
    // Channels of 20, 80 and 35 give 80.
    const auto channels = {objStatus._R, objStatus._G, objStatus._B, white ? objStatus._W : 0};
    // The check comes first because std::max gives no dependable result with NaN among the values.
    return std::ranges::all_of(channels, isNumber) ? std::max(channels) : NaN;
}

void myFunctionLight::followSource()
{
    const bool playing = objStatus.value_1() == param_int.number("id_mode");
    // The panel opens only if the tile is not selected yet, so select is read before setColor is
    // called below.
    if (playing && !select && cmd_Function) {
        // Its panel is the one in use, as that of a tapped tile is, so that a recording files its steps under it.
        Globals.ID_Fonction = ID;
        cmd_Function->initCmd(param_cmd, Globals.cmd_width_2);
    }
    setColor(playing ? State::select : State::unselect);
    mcStatus.show(playing ? 1 : 0);
}

} // namespace lumo
