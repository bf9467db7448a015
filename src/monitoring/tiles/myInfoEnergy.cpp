/*
 * Shows a meter's consumption and cost with a deviation and an estimated cost beside them. setUp
 * chooses the picture and the units; setAff takes the time, renews the texts, lets EnergyFigures
 * work out the numbers and fills the readouts, with showForecast handling the right-hand side and
 * its arrow. _Date links these steps: setText takes the month heading from it, so setAff sets it
 * first.
 */
#include "monitoring/tiles/myInfoEnergy.h"

#include "monitoring/tiles/Instruments.h"
#include "platform/Clock.h"
#include "shell/services/Figures.h"
#include "shell/services/Txt.h"
#include "shell/services/mySymbol.h"

namespace lumo {
namespace {

struct Kind {
    const char* type;
    // A pointer to a member and not a text, so kindName() reads what Txt holds at the time of the
    // call.
    QString Texts::*name;
    Pictogram pictogram;
};

constexpr Kind kinds[] = {
    {"Water", &Texts::ei_t1, Pictogram::Water},  {"Electricity", &Texts::ei_t2, Pictogram::Electricity},
    {"Gaz", &Texts::ei_t3, Pictogram::Fuel},     {"Oil", &Texts::ei_t4, Pictogram::Fuel},
    {"Pellets", &Texts::ei_t5, Pictogram::Fuel},
};

// The result points into the static table and stays valid; an unlisted type gives null, which
// callers must check.
const Kind* kindOf(const QString& type)
{
    const auto found = std::ranges::find(kinds, type, &Kind::type);
    return found == std::end(kinds) ? nullptr : found;
}

constexpr QPointF dial(-276, 0);
constexpr double leftColumn = -190;
constexpr double leftWidth = 262;
constexpr double divider = 90;
constexpr double rightColumn = 114;
constexpr TextStyle labelStyle{.size = Look::headingText, .weight = Weight::regular};
/// Within this many per cent of its objective a month is on course.
constexpr double tolerance = 0.1;

} // namespace

myInfoEnergy::myInfoEnergy()
    : InfoTile({730, 200}, {52, 42}, {leftColumn, -82, leftWidth, 34}, 23), mcSymbol(addPart<mySymbol>("mcSymbol", 60)),
      mcSymbolObjectif(addPart("mcSymbolObjectif")),
      txtMonth(addPart<Text>("txtMonth", QRectF(leftColumn, -50, leftWidth, 26), labelStyle)),
      txtPrev(addPart<Text>("txtPrev", QRectF(rightColumn, -78, 170, 26), labelStyle)),
      txtLabel2(addPart<Text>("txtLabel2", QRectF(rightColumn, 14, 230, 26), labelStyle)),
      consumption_(*this, "1", {leftColumn, -16, leftWidth, 56}, {44, Align::left, "-.---"}),
      cost_(*this, "2", {leftColumn, 44, leftWidth, 36}, {28, Align::left, "--.--"}),
      deviation_(*this, "3", {rightColumn + 46, -48, 130, 36}, {28, Align::left, "--.-"}),
      estimate_(*this, "4", {rightColumn, 44, 230, 36}, {28, Align::left, "--.--"})
{
    Instruments::drawMeterDial(addPart("mcDial")).setPosition(dial);
    mcSymbol.setPosition(dial);
    // The deviation's box starts 46 to the right of the column, which leaves room for the arrow
    // here.
    Instruments::drawTrendArrow(mcSymbolObjectif).setPosition(rightColumn + 18, -30);
    mcSymbolObjectif.setVisible(false);

    // Both rules hang on one node, so a single opacity dims them together.
    Node& rules = addPart("mcRules").add();
    rules.add<Shape>(QRectF(divider, -76, 1, 152));
    rules.add<Shape>(QRectF(rightColumn, 0, 226, 1));
    rules.setOpacity(0.25);
    deviation_.setUnit("%");
}

void myInfoEnergy::setUp()
{
    // Gives the month heading a valid date even if the texts are set before the first setAff.
    _Date = Clock::localNow();
    if (const Kind* kind = kindOf(type))
        mcSymbol.show(kind->pictogram);
    consumption_.setUnit(param_int.label("unit"));
    cost_.setUnit(param_int.label("currency"));
    estimate_.setUnit(param_int.label("currency"));
}

QString myInfoEnergy::kindName() const
{
    const Kind* kind = kindOf(type);
    return kind ? Txt.*kind->name : QString();
}

void myInfoEnergy::setText()
{
    InfoTile::setText();
    txtPrev.setText(Txt.ei_t6);
    txtLabel2.setText(Txt.ei_t7);
    txtMonth.setText(monthText(_Date.date()));
}

void myInfoEnergy::setAff()
{
    _Date = Clock::localNow();
    // Renewed with each update so that the heading changes when a new month begins.
    setText();

    const EnergyFigures figures = EnergyFigures::of(objStatus.value_1(), param_int, _Date);
    consumption_.show(figures.consumption, digitsOfStep(param_int.number("precision")));
    cost_.show(figures.cost, 2);
    // Without a reading the forecast readouts are given NaN. With a reading but no forecast, they
    // and the arrow keep what they last showed.
    if (!isNumber(objStatus.value_1()))
        showForecast({NaN, NaN});
    else if (figures.forecast)
        showForecast(*figures.forecast);
}

void myInfoEnergy::showForecast(const EnergyFigures::Forecast& forecast)
{
    deviation_.show(forecast.deviation, 1);
    estimate_.show(forecast.cost, 2);
    // The readouts are already updated at this point; only the arrow keeps its previous angle and
    // visibility.
    if (!std::isfinite(forecast.deviation))
        return;
    // A deviation of 0.3 gives the angle 0, -0.3 gives 90, and 0.05 gives 45. A value exactly on a
    // limit counts as off course.
    mcSymbolObjectif.setRotation(forecast.deviation >= tolerance ? 0 : forecast.deviation <= -tolerance ? 90 : 45);
    mcSymbolObjectif.setVisible(true);
}

} // namespace lumo
