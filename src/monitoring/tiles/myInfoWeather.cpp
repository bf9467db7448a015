/*
 * Scales received weather values and lays out tiles that show one or two of them. WeatherPair
 * picks the layout by type in setUp; its setAff scales and shows the values, then hands them to
 * the derived class through point().
 */
#include "monitoring/tiles/myInfoWeather.h"

namespace lumo {

myInfoWeather::myInfoWeather(QString Texts::*name)
    : InfoTile({240, 200}, {40, 32}, {-102, -88, 164, 32}, Look::bodyText), name_(name)
{
}

double myInfoWeather::scaled(double received, const QString& suffix) const
{
    // Missing settings count as a factor of 1 and an offset of 0. With factor 0.1 and offset -5, a
    // received 250 becomes 20; NaN stays NaN.
    return received * numberOr(param_int.number("factor" + suffix), 1) +
           numberOr(param_int.number("offset" + suffix), 0);
}

Node& myInfoWeather::addPointer(std::string name, QPointF origin)
{
    Node& part = addPart(std::move(name));
    part.setPosition(origin);
    part.setVisible(false);
    return part;
}

WeatherPair::WeatherPair(QString Texts::*name, const char* kindWithBoth)
    : myInfoWeather(name), first_(*this, "1", upperLine, {firstSize}),
      second_(*this, "2", lowerLine, {secondSize, Align::centre, "---"}), kindWithBoth_(kindWithBoth)
{
}

void WeatherPair::setUp()
{
    first_.setUnit(param_int.label(showsBoth() ? "unit_1" : "unit"));
    second_.setUnit(param_int.label("unit_2"));
    if (!showsBoth()) {
        first_.setLine(onlyLine);
        second_.hide();
    }
}

void WeatherPair::setAff()
{
    const double first = scaled(objStatus.value_1(), showsBoth() ? "_1" : "");
    // NaN tells point() that the single-value kind has no second reading.
    const double second = showsBoth() ? scaled(objStatus.value_2(), "_2") : NaN;
    first_.show(first, 1);
    second_.show(second, 0);
    point(first, second);
}

} // namespace lumo
