/*
 * Builds the tiles for sun, wind, temperature and rain readings and turns each received value into
 * a number and a change of the drawn instrument. A constructor draws the fixed artwork with its
 * pointers hidden, setUp reads units and settings from param_int, and setAff redraws from
 * objStatus. The tiles built on WeatherPair leave setAff to it and receive the scaled values in
 * point, where NaN stands for a value that is not known.
 */
#include "monitoring/tiles/WeatherKinds.h"

#include "monitoring/tiles/Instruments.h"
#include "shell/services/mySymbol.h"

namespace lumo {
namespace {

using namespace Instruments;

// The quadrant and the sunbeam are both placed here, so the beam turns about the quadrant's own
// origin.
constexpr QPointF horizon(-94, 72);
constexpr double dryOpacity = 0.25;

template <class Kind>
std::unique_ptr<myInfoWeather> make()
{
    return std::make_unique<Kind>();
}

} // namespace

std::unique_ptr<myInfoWeather> makeWeatherTile(const QString& type)
{
    // value() gives a null function pointer for an unlisted type, and that becomes the null
    // result. Both kinds of a pair map to one class, which tells them apart later by its type.
    static const QHash<QString, std::unique_ptr<myInfoWeather> (*)()> makers = {
        {"Sun_Azimuth_1", make<myInfoAzimuth>},
        {"Sun_Elevation_1", make<myInfoElevation>},
        {"Sun_Intensity_1", make<myInfoSunIntensity>},
        {"Sun_Intensity_2", make<myInfoSunIntensity>},
        {"Wind_1", make<myInfoWind>},
        {"Wind_2", make<myInfoWind>},
        {"Temperatur_1", make<myInfoTemperatur>},
        {"Rain_1", make<myInfoRain>},
        {"Rain_2", make<myInfoRain>},
    };
    const auto maker = makers.value(type);
    return maker ? maker() : nullptr;
}

// Initialisers run in the order the members are declared, so the house plan is added before the
// pointer, and the card in the body comes after both.
myInfoAzimuth::myInfoAzimuth()
    : myInfoWeather(&Texts::wi_t1), mcSymbolFond1(drawHousePlan(addPart("mcSymbolFond1"))),
      mcStatus(drawBearing(addPointer("mcStatus", dial))), value_(*this, "", onlyLine, {firstSize})
{
    drawCompassCard(addPart("mcDial")).setPosition(dial);
    mcSymbolFond1.setPosition(dial);
}

void myInfoAzimuth::setUp()
{
    value_.setUnit(param_int.label("unit"));
    // The plan turns with the configured angle while the compass card stays put; without a setting
    // it is not turned.
    mcSymbolFond1.setRotation(numberOr(param_int.number("angle_F"), 0));
}

void myInfoAzimuth::setAff()
{
    // NaN passes through the scaling unchanged, so an unknown azimuth reaches the test below,
    // which hides the pointer.
    const double azimuth = scaled(objStatus.value_1());
    value_.show(azimuth, 1);
    mcStatus.setRotation(azimuth);
    mcStatus.setVisible(std::isfinite(azimuth));
}

myInfoElevation::myInfoElevation()
    : myInfoWeather(&Texts::wi_t2), mcStatus(drawSunbeam(addPointer("mcStatus", horizon))),
      value_(*this, "", onlyLine, {firstSize})
{
    drawQuadrant(addPart("mcDial")).setPosition(horizon);
}

void myInfoElevation::setUp()
{
    value_.setUnit(param_int.label("unit"));
}

void myInfoElevation::setAff()
{
    const double elevation = scaled(objStatus.value_1());
    value_.show(elevation, 1);
    // Positive rotation is clockwise, so the sign is flipped to raise the beam: an elevation of 30
    // gives a rotation of -30.
    mcStatus.setRotation(-elevation);
    // NaN fails both comparisons, so this one test also hides the beam when the elevation is
    // unknown.
    mcStatus.setVisible(elevation >= 0 && elevation <= 90);
}

// The pointer is a part of the scale and shares its position, scaling and mask: a shift of 10 in
// point() appears as 15 on the tile.
myInfoSunIntensity::myInfoSunIntensity()
    : WeatherPair(&Texts::wi_t3, "Sun_Intensity_1"), mcSymbolFond(drawBrightnessScale(addPart("mcSymbolFond"))),
      mcStatus(drawBrightnessPointer(mcSymbolFond.addPart("mcStatus")))
{
    drawSun(addPart("mcDial")).setPosition(dial.x(), -4);
    mcSymbolFond.setPosition(-30, 72);
    mcSymbolFond.setScale(1.5);
    // A negative reading takes the pointer off the scale, but not onto the next tile.
    mcSymbolFond.setMask(touchArea().adjusted(8, 0, -8, 0));
    mcStatus.setVisible(false);
}

void myInfoSunIntensity::setUp()
{
    // The base runs first because it puts a single value on onlyLine; run later, it would undo the
    // lift below.
    WeatherPair::setUp();
    // The values make room for the scale.
    constexpr QPointF lift(0, -30);
    first_.setLine((showsBoth() ? upperLine : onlyLine).translated(lift));
    second_.setLine(lowerLine.translated(lift));
}

void myInfoSunIntensity::point(double brightness, double)
{
    // Maps 0 to 100 onto -40 to 40 in the scale's coordinates, so 25 gives -20. A reading above
    // 100 is held at 80, well past the end of that range.
    mcStatus.setX(brightness > 100 ? 80 : -40 + 80 * brightness / 100);
    mcStatus.setVisible(std::isfinite(brightness));
}

myInfoWind::myInfoWind() : WeatherPair(&Texts::wi_t4, "Wind_1"), mcBousole(drawVane(addPointer("mcBousole", dial))) {}

// The dial is chosen here and not in the constructor, because make() passes no type to it and
// showsBoth() depends on the type.
void myInfoWind::setUp()
{
    WeatherPair::setUp();
    (showsBoth() ? drawCompassCard : drawWindsock)(addPart("mcDial")).setPosition(dial);
}

void myInfoWind::point(double, double direction)
{
    // An unknown direction leaves the vane as it was: hidden at first, later at the last known
    // direction. The single-value kind gets NaN here each time, so its vane stays hidden.
    if (!std::isfinite(direction))
        return;
    mcBousole.setRotation(direction);
    mcBousole.setVisible(true);
}

myInfoTemperatur::myInfoTemperatur()
    : myInfoWeather(&Texts::wi_t5), mcSymbolFond(drawThermometer(addPart("mcSymbolFond"))),
      column_(mcSymbolFond.add<Shape>()), mcStatus(drawThermometerPointer(mcSymbolFond.addPart("mcStatus"))),
      mcGel(addPointer("mcGel", {onlyLine.center().x(), 66})),
      value_(*this, "", onlyLine, {firstSize, Align::centre, "--.-"})
{
    mcSymbolFond.setPosition(dial.x() + 4, 21);
    mcSymbolFond.setScale(0.95);
    mcStatus.setVisible(false);
    mcGel.add<mySymbol>(Pictogram::Cooling, 30);
}

void myInfoTemperatur::setUp()
{
    value_.setUnit(param_int.label("unit"));
}

void myInfoTemperatur::setAff()
{
    const double temperature = scaled(objStatus.value_1());
    const bool known = std::isfinite(temperature);
    value_.show(temperature, 1);
    mcStatus.setY(thermometerY(temperature));
    mcStatus.setVisible(known);
    // The column is derived from the pointer's y, so the pointer must be moved first. An empty
    // rectangle clears the column when there is no reading.
    column_.setRect(known ? thermometerColumn(mcStatus.y()) : QRectF());
    // The received value is compared, before factor and offset. NaN compares false and hides the
    // symbol.
    mcGel.setVisible(objStatus.value_1() <= 0);
}

myInfoRain::myInfoRain()
    : myInfoWeather(&Texts::wi_t6), drops_(drawDrops(addPart("mcDial").add())),
      mcStatus(drawDryMark(addPointer("mcStatus", dial))),
      txtValeur1(addPart<Text>(
          "txtValeur1", onlyLine.adjusted(0, -14, 0, 14),
          TextStyle{.size = secondSize, .weight = Weight::semiBold, .align = Align::centre, .lines = 2}, "---")),
      humidity_(*this, "2", lowerLine.translated(0, 6), {secondSize, Align::centre, "--.-"})
{
    // The drops are a child of mcDial and the cloud is drawn on mcDial itself, so fading the drops
    // leaves the cloud at full strength.
    drawCloud(*drops_.parent()).setPosition(dial);
    drops_.setOpacity(dryOpacity);
}

void myInfoRain::setUp()
{
    if (type != "Rain_2")
        return humidity_.hide();
    humidity_.setUnit("%");
    // The text's box was laid out around onlyLine, so this is a shift and not a place: -10 - 8
    // moves it up by 18 to make room for the humidity.
    txtValeur1.setY(upperLine.y() - onlyLine.y());
}

void myInfoRain::setAff()
{
    // Exactly 1 counts as rain; other values, NaN among them, show the dry mark and faint drops.
    const bool raining = objStatus.value_1() == 1;
    mcStatus.setVisible(!raining);
    drops_.setOpacity(raining ? 1 : dryOpacity);
    // "null" is the default for a missing text, in which case the previous wording stays.
    if (const QString text = param_int.text(raining ? "TXT_ON" : "TXT_OFF", "null"); text != "null")
        txtValeur1.setText(text);
    humidity_.show(objStatus.value_2(), 0);
}

} // namespace lumo
