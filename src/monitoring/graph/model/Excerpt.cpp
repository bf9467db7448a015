#include "monitoring/graph/model/Excerpt.h"

#include <algorithm>

namespace lumo {
namespace {

std::optional<Excerpt> ofBuckets(const GraphSeries& series, TimeSpan span)
{
    const size_t count = series.t_start.size();
    const size_t first = firstFrom(series.t_start, span.from);
    if (first == count || series.t_start[first] >= span.to) {
        // No bucket starts in the window: it lies within one, or in a gap of the log.
        if (first == 0 || series.t_stop[first - 1] <= span.from)
            return {};
        return Excerpt{span, first - 1, first};
    }
    if (series.t_stop[first] >= span.to)
        return Excerpt{span, first, first + 1};
    const size_t reachingOut = firstAfter(series.t_stop, span.to);
    return Excerpt{span, first, std::min(reachingOut + 1, firstAfter(series.t_start, span.to))};
}

} // namespace

std::optional<Excerpt> Excerpt::of(const GraphSeries& series, InfoType kind, TimeSpan window)
{
    const TimeSpan span{std::max(window.from, series.extent().from), std::min(window.to, series.extent().to)};
    // A series that merely touches the window has nothing in it, unless that one moment is all it has.
    if (span.to < span.from || (span.to == span.from && series.extent().length() > 0))
        return {};

    if (kind == InfoType::cumulative)
        return Excerpt{span, firstFrom(series.t_2, span.from), firstFrom(series.t_2, span.to) + 1};
    if (kind == InfoType::value && series.hasBuckets())
        return ofBuckets(series, span);
    if (kind != InfoType::value && kind != InfoType::onOff)
        return {};
    const size_t after = firstAfter(series.t, span.to);
    return Excerpt{span, std::max<size_t>(firstFrom(series.t, span.from), 1),
                   kind == InfoType::onOff ? std::min(after + 1, series.t.size()) : after};
}

} // namespace lumo
