#include "box/services/GraphService.h"
#include "fuzz/Target.h"
#include "monitoring/graph/myGraphInfo.h"
#include "monitoring/graph/picker/TypedWindow.h"
#include "platform/Json.h"

namespace lumo {
namespace {

constexpr const char* graphTiles[] = {"Living room/Temperature", "Plant room/Electricity", "Villa/Skylight",
                                      "Living room/Heating mode"};
constexpr const char* rangeNames[] = {"day", "week", "month", "year"};

/// Where the first of the words stands that the line holds; else 0.
size_t choiceIn(const QByteArray& line, const char* const (&words)[4])
{
    return (std::ranges::find_if(words, [&](const char* word) { return line.contains(word); }) - words) % 4;
}

/// Opens the graph that the line names, on the range that it names.
myGraphInfo& openGraph(Rig& rig, const QByteArray& line)
{
    rig.show(rig.tileTitled(graphTiles[choiceIn(line, graphTiles)]));
    if (const size_t range = choiceIn(line, rangeNames); range > 0)
        rig.tap(rig.find("mcType" + std::to_string(range + 1)));
    return rig.first<myGraphInfo>();
}

/// A line with a tile and a range, then the series that the box answers with.
const Target graph("graph", [](Rig& rig, const QByteArray& input) {
    const auto [line, series] = headAndBody(input);
    if (!worthTheTrip(parseJson(series).has_value()))
        return;
    rig.begin(input);
    rig.box.http().serve(box::GraphService::path, {series});
    myGraphInfo& shown = openGraph(rig, line);
    rig.touchAround(8, &shown);
});

/// A line with a range, then the text that is typed into the date picker.
const Target window("window", [](Rig& rig, const QByteArray& input) {
    const auto [line, text] = headAndBody(input);
    const TimeSpan period = GraphRange(RangeType(choiceIn(line, rangeNames)), Rig::startTime().date());
    const auto isWithinPeriod = [&](TimeSpan span) {
        return period.from <= span.from && span.from < span.to && span.to <= period.to;
    };
    const std::optional<TimeSpan> read = readTypedWindow(text, period);
    require(isWithinPeriod(read.value_or(period)), "The window that was read is impossible");
    if (!worthTheTrip(read.has_value()))
        return;

    rig.begin(input);
    const myGraphInfo& shown = openGraph(rig, line);
    rig.tap(*shown.part("mcDate"));
    rig.fill(rig.first<TextInput>(), QString(text).trimmed().left(80));
    rig.paint();
    rig.tap("OK");
    require(isWithinPeriod(shown.window()), "The window that is shown is impossible");
    rig.paint();
});

} // namespace
} // namespace lumo
