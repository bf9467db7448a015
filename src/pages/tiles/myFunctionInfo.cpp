/*
 * Shows one reading as text or pictogram on a plate and, where a trigger is set, colours it by
 * alarm. setUp turns the command type into a Reading, and that choice then steers both how
 * mergeStatus takes in an event and what drawStatus does with it. Dates and times are written
 * straight from the event, while the other readings go through objStatus. The layout depends on
 * the page and on whether there is a unit.
 */
#include "pages/tiles/myFunctionInfo.h"

#include "connections/myConnections.h"
#include "controls/HvacPictogram.h"
#include "controls/ShownNumber.h"
#include "pages/tiles/StatusTexts.h"
#include "shell/services/Globals.h"

namespace lumo {
namespace {

constexpr QSizeF tileSize(530, 60);
constexpr double plateTop = 10;
constexpr double plateHeight = 40;
constexpr double plateWidth = 170;
constexpr double unitWidth = 54;
constexpr QRectF graphKey(470, plateTop, 50, plateHeight);
constexpr TextStyle valueStyle{.size = 19, .weight = Weight::semiBold, .align = Align::centre};

} // namespace

myFunctionInfo::myFunctionInfo()
    : myFunction(tileSize), mcFondStatus(addPart<Shape>("mcFondStatus")), mcSymbol(addPart<mySymbol>("mcSymbol", 28)),
      value_(addLabel(*this, "mcValeur", {}, valueStyle, noValue)),
      unit_(addLabel(*this, "mcUnit", {}, {.size = Look::smallText})),
      mcFondStatus2(addPart<Shape>("mcFondStatus2", roundedRect(graphKey, Look::fieldRadius))),
      mcLogoGraph(addPart<mySymbol>("mcLogoGraph", Pictogram::Graph, 26))
{
    mcLogoGraph.setPosition(graphKey.center());
}

void myFunctionInfo::setUp()
{
    static const QHash<QString, Reading> byCommandType = {{"hvac", Reading::hvac},   {"switch", Reading::onOff},
                                                          {"value", Reading::value}, {"cumulative", Reading::value},
                                                          {"date", Reading::date},   {"time", Reading::time}};
    // An unlisted command type becomes none: its events still go to setStatusBasic, but drawStatus
    // leaves the tile alone.
    reading_ = byCommandType.value(param.text("Cmd_Type"), Reading::none);
    value_.setVisible(reading_ != Reading::hvac);
    // The unit must be set before placePlate, which lays out the value by whether this text is
    // empty.
    unit_.setText(param_int.label("unit"));

    const bool pageHasGraphs = type == "info" && !Globals.displayPortrait;
    mcFondStatus2.setVisible(pageHasGraphs && reading_ != Reading::date && reading_ != Reading::time);
    // showsKey reads the visibility of mcFondStatus2, set just before.
    mcLogoGraph.setVisible(showsKey());
    if (!pageHasGraphs) {
        // The plate takes the key's place, and a tap on it is one on the tile.
        mcZn2.setRect({0, 0, margin, tileSize.height()});
        mcZn2.setX(tileSize.width() - margin);
    }
    // The plate ends at 464 beside the graph key and at 520 without it. Dates and times hide the
    // key but keep the plate at 464, in line with the other tiles of the page.
    placePlate(pageHasGraphs ? graphKey.left() - 6 : graphKey.right());
}

void myFunctionInfo::placePlate(double right)
{
    const QRectF plate(right - plateWidth, plateTop, plateWidth, plateHeight);
    mcFondStatus.setPath(roundedRect(plate, Look::fieldRadius));
    mcSymbol.setPosition(plate.center());
    centreName(nameLeft, plate.left() - 8);

    const bool hasUnit = !unit_.text().isEmpty();
    TextStyle style = valueStyle;
    style.align = hasUnit ? Align::right : Align::centre;
    value_.setStyle(style);
    // With a unit the value ends 62 before the plate's right edge and the unit's box starts 57
    // before it, which leaves a gap of 5.
    value_.setBox(plate.adjusted(6, 0, hasUnit ? -unitWidth - 8 : -6, 0));
    // A little lower, so that the smaller letters stand on the value's baseline.
    unit_.setBox({right - unitWidth - 3, plateTop + 3.6, unitWidth, plateHeight - 3.6});
}

TileTraits myFunctionInfo::traits() const
{
    // The answer depends on the text now shown, so it changes with the first real value.
    return {.triggerColours = hasTrigger() && value_.text() != noValue};
}

void myFunctionInfo::mergeStatus(const ValueEvent& event)
{
    if (reading_ == Reading::hvac)
        myConnections.setStatusAC(event, param_int, *this);
    else if (reading_ == Reading::date)
        value_.setText(StatusTexts::date(event.data));
    else if (reading_ == Reading::time)
        value_.setText(StatusTexts::time(event.data));
    else
        myConnections.setStatusBasic(event, param_int, *this);
}

void myFunctionInfo::drawStatus()
{
    if (reading_ == Reading::hvac)
        mcSymbol.show(hvacPictogram(objStatus.HVACMode));
    else if (reading_ == Reading::onOff)
        drawOnOff();
    else if (reading_ == Reading::value)
        drawValue();
}

void myFunctionInfo::drawOnOff()
{
    const auto caption = [this](const char* key, const char* usual) {
        const QString text = param_int.text(key, usual);
        // A caption stored as the word "null" counts as not set.
        return text == "null" ? usual : text;
    };
    const double value = objStatus.value_1();
    value_.setText(StatusTexts::onOff(value, caption("txt_ON", "ON"), caption("txt_OFF", "OFF")));
    if (hasTrigger())
        showAlarm(value == (invertedTrigger() ? 0 : 1));
}

void myFunctionInfo::drawValue()
{
    const double raw = objStatus.value_1();
    // The text has to be written before traits() is asked, because that compares it with noValue.
    value_.setText(StatusTexts::measurement(raw, param_int));
    if (!traits().triggerColours || param_int.text("triggerValue", "null").isEmpty())
        return setColor(State::unselect);
    const double limit = param_int.number("triggerValue");
    // With a limit of 25 the alarm starts at 25 itself; inverted, it starts below 25, so 25 is
    // still normal.
    showAlarm(invertedTrigger() ? raw < limit : raw >= limit);
}

void myFunctionInfo::showAlarm(bool alarm)
{
    // The texts are coloured through their parent nodes, together with the symbol, so that all
    // three stand out against the plate.
    for (Node* part : std::initializer_list<Node*>{&mcSymbol, value_.parent(), unit_.parent()})
        codeCouleur.setElemColor(part, alarm ? codeCouleur.c_blanc : codeCouleur.c_base, 1);
    codeCouleur.setElemColor(mcFondStatus, alarm ? codeCouleur.c_rouge : codeCouleur.c_vert, alarm ? 1 : 0.3);
}

} // namespace lumo
