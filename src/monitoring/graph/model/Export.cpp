/*
 * Writes an excerpt of a series as text with semicolons between the fields, and names the file for
 * it. csvText picks the columns by kind, and table copies them for the rows from begin up to end.
 * Those indices fit only the arrays that Excerpt::of counted in, so both have to choose alike.
 */
#include "monitoring/graph/model/Export.h"

#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "shell/services/Globals.h"

namespace lumo {
namespace {

/// Each time is written twice: in milliseconds, and as a spreadsheet counts its days.
QString table(QString text, const Excerpt& excerpt, std::initializer_list<const GraphSeries::Times*> times,
              std::initializer_list<const GraphSeries::Values*> values)
{
    text += '\n';
    for (size_t row = excerpt.begin; row < excerpt.end; ++row) {
        QStringList fields;
        for (const auto* column : times)
            fields << QString::number((*column)[row]);
        // All the millisecond times come before all the day counts, in step with the headers.
        for (const auto* column : times)
            fields << Globals.toExcelDate((*column)[row]);
        for (const auto* column : values)
            fields << numberText((*column)[row]);
        text += fields.join(';') + '\n';
    }
    return text;
}

} // namespace

QString csvText(const GraphSeries& series, InfoType kind, const Excerpt& excerpt)
{
    // Tested before hasBuckets, as a meter series may hold both sorts of bucket and its excerpt
    // counts in t_1 and t_2.
    if (kind == InfoType::cumulative)
        return table("UTC_start;UTC_stop;Excel_Time_start;Excel_Time_stop;Diff;v_start;v_stop", excerpt,
                     {&series.t_1, &series.t_2}, {&series.diff, &series.v_1, &series.v_2});
    if (series.hasBuckets())
        return table("UTC_start;UTC_stop;Excel_Date_start;Excel_Date_stop;AVG;MIN;MAX", excerpt,
                     {&series.t_start, &series.t_stop}, {&series.avg, &series.v1, &series.v2});
    return table("UTC;Excel_Time;Value", excerpt, {&series.t}, {&series.avg});
}

QString setNameExport(const QString& suffix)
{
    // The name goes down to the minute, so two exports within the same minute share it.
    return Clock::localNow().toString("yyMMdd_HH_mm") + "_TAVI_Export." + suffix;
}

} // namespace lumo
