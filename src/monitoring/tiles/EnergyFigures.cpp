/*
 * Turns a meter's reading into consumption and cost, and stretches the consumption to the whole
 * month to compare it with the objective.
 */
#include "monitoring/tiles/EnergyFigures.h"

#include "platform/Numbers.h"
#include "shell/services/Dates.h"

namespace lumo {

EnergyFigures EnergyFigures::of(double reading, const ControlParams& meter, const QDateTime& now)
{
    const double consumption = reading * numberOr(meter.number("factor"), 1);
    const double price = meter.number("unit_price");
    EnergyFigures figures{consumption, consumption * price, {}};

    const QDate first = Dates::firstOfMonth(now.date());
    // Months count from 0 here: January's objective is `obj_0`.
    if (const double objective = meter.number(QString("obj_%1").arg(first.month() - 1)); isNumber(objective)) {
        const QDateTime start = first.startOfDay();
        const auto month = static_cast<double>(start.msecsTo(first.addMonths(1).startOfDay()));
        // After 10 of 30 days, 50 becomes 150; against an objective of 120 that deviates by 25 per
        // cent.
        const double estimate = month / static_cast<double>(start.msecsTo(now)) * consumption;
        figures.forecast = {(estimate - objective) / objective * 100, estimate * price};
    }
    return figures;
}

} // namespace lumo
