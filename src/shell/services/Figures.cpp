#include "shell/services/Figures.h"

#include "platform/Numbers.h"
#include "shell/services/Globals.h"
#include "shell/services/Txt.h"

namespace lumo {

QString cutFigure(double value, double digits)
{
    // 100.3 - 100.1 would show as 0.1 if its rounding error were left in.
    constexpr double grain = 1e9;
    return Globals.setValeurAff(std::abs(value) < 1e6 ? roundHalfUp(value * grain) / grain : value, digits);
}

double digitsOfStep(double precision)
{
    return precision > 0 ? roundHalfUp(std::log10(1 / precision)) : 0;
}

QString monthText(QDate day)
{
    return Txt.c_mois.value(day.month() - 1) + ' ' + QString::number(day.year());
}

} // namespace lumo
