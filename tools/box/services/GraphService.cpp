/*
 * Makes up the history behind the graphs of a project and sends it as JSON. The graph of the
 * requested address and its present value select a course, a function of time, which is sampled
 * every five minutes or summed up in buckets. Nothing is stored: the figures come from sines and
 * from noise seeded by the address, so one course gives the same figure for the same moment again.
 */
#include "box/services/GraphService.h"

#include "box/Box.h"
#include "platform/Json.h"
#include "platform/Numbers.h"

#include <numbers>
#include <numeric>

namespace lumo::box {
namespace {

using std::numbers::pi;

constexpr qint64 hourMs = 3'600'000;
constexpr qint64 dayMs = 24 * hourMs;

/// A moment as the courses see it.
struct Moment {
    double days;   ///< Since the epoch, by the wall clock.
    double hour;   ///< Of the day.
    double summer; ///< -1 in the depth of winter, 1 in high summer.
    quint32 seed;  ///< Of the address.

    // `hour` and `summer` are worked out from `days`, which must stay declared before them. A
    // `days` of 100.75 gives hour 18.
    Moment(qint64 wallTime, quint32 addressSeed)
        : days(double(wallTime) / dayMs), hour(24 * (days - std::floor(days))),
          summer(-std::cos(2 * pi * (days - 15) / 365.25)), seed(addressSeed)
    {
    }

    /// Strays smoothly between -1 and 1, turning about this often a day.
    double noise(double perDay) const
    {
        const auto at = [this](double step) {
            // Scrambles the step number into a value that can be worked out again at any time,
            // with no generator state to keep.
            const double scrambled = std::sin(step * 12.9898 + seed % 1000) * 43758.5453;
            return 2 * (scrambled - std::floor(scrambled)) - 1;
        };
        const double step = std::floor(days * perDay);
        return std::lerp(at(step), at(step + 1), (1 - std::cos(pi * (days * perDay - step))) / 2);
    }

    /// 1 at this hour, -1 twelve hours later.
    double peakAt(double peakHour) const { return std::cos(2 * pi * (hour - peakHour) / 24); }
    // Cutting negative values to 0 makes the night. It leaves about 16 hours of light in high
    // summer and 8 in the depth of winter.
    double sun() const { return std::max(0.0, 0.65 * peakAt(12.5) + 0.3 * summer) * (0.8 + 0.2 * noise(20)); }
};

using Course = std::function<double(const Moment&)>;

Course measured(const QString& unit, double usual)
{
    // A present value under 10 °C selects a course that swings with the seasons around 10 and
    // ignores that value.
    if (unit == "°C" && usual < 10)
        return [](const Moment& m) { return 10 + 9 * m.summer + 4 * m.peakAt(15) + 3 * m.noise(0.4) + m.noise(9) / 2; };
    if (unit.endsWith("lx"))
        return [most = unit == "lx" ? 999 : 100](const Moment& m) { return most * m.sun(); };
    // The minimum of 1 keeps the curve moving when the usual value is 0. At 21 °C the swing is
    // 1.05, at 50 % it is 6.
    const double swing = std::max(1.0, std::abs(usual)) * (unit == "°C" ? 0.05 : unit == "%" ? 0.12 : 0.35);
    return [=](const Moment& m) {
        const double weather = 0.5 * m.summer + 0.6 * m.noise(0.5) + 0.35 * m.noise(10) + 0.06 * m.noise(70);
        return usual + swing * (m.peakAt(17) + weather);
    };
}

/// The swings are so small that the reading never falls. Most is used in the morning, in the evening and in winter.
Course meter(double perDay)
{
    return [perDay](const Moment& m) {
        const double installed = 16'000;
        const double seasons = 12 * std::sin(2 * pi * (m.days - 15) / 365.25);
        const double habits = 0.025 * m.peakAt(21) + 0.022 * std::sin(4 * pi * (m.hour - 7.5) / 24);
        // At their steepest the seasons take about 0.21 a day off the rise, the habits 0.43 and
        // the two noises 0.23 and 0.10. Together that is 0.97, just under the 1 that `days` adds,
        // so these factors have no room to grow.
        return perDay * std::max(0.0, m.days - installed + seasons + habits + 0.09 * m.noise(0.8) + m.noise(30) / 900);
    };
}

double contact(const Moment& m)
{
    return m.noise(22) + 0.4 * m.peakAt(13) > 0.35;
}

double heatingMode(const Moment& m)
{
    const std::pair<double, int> programme[] = {{6, 4}, {8.5, 1}, {13, 2}, {13.75, 8}, {17, 2}, {22.5, 1}, {25, 4}};
    // The first entry that ends after the hour applies, so 7:00 gives 1. The one ending at 25
    // makes sure that the search finds an entry up to midnight.
    return std::ranges::find_if(programme, [&](const auto& until) { return m.hour < until.first; })->second;
}

std::optional<Params> graphOf(const Project& project, const QString& address)
{
    for (const Function* function : project.functions()) {
        for (const Panel& panel : function->panels) {
            for (const Control& group : panel.groups) {
                for (const Control& graph : group.controls) {
                    if (group.name == "graphGroup" && graph.params.text("adr_KNX_status_1") == address)
                        return graph.params;
                }
            }
        }
    }
    return {};
}

Course courseOf(const Params& graph, double present)
{
    const QString kind = graph.text("infoType");
    if (kind == "cumulative") {
        // The meters of the house count from the first of the month.
        const QDateTime now = Clock::localNow();
        const qint64 counted = (now.date().day() - 1) * dayMs + now.time().msecsSinceStartOfDay();
        // Spreads the reading over the month so far: 126 at noon on the 11th makes 12 a day.
        // Counting at least one hour avoids a division by zero at the start of the month.
        return meter(present > 0 ? present * dayMs / double(std::max(counted, hourMs)) : 10);
    }
    return kind == "switch" ? contact : kind == "hvac" ? heatingMode : measured(graph.text("unit"), present);
}

using Log = std::function<double(qint64 time)>;

QJsonArray points(const Log& log, qint64 from, qint64 to, bool onlyChanges)
{
    constexpr qint64 period = hourMs / 12;
    QJsonArray list;
    for (qint64 time = from; time <= to; time += period) {
        // With `onlyChanges` the first and last samples go out, and those that differ from the one
        // before.
        if (!onlyChanges || time == from || time + period > to || log(time) != log(time - period))
            list << QJsonArray{time, log(time)};
    }
    return list;
}

QJsonArray buckets(const Log& log, qint64 from, qint64 to, qint64 length)
{
    constexpr int samples = 12;
    QJsonArray list;
    for (qint64 start = from; start < to; start += length) {
        const qint64 stop = std::min(start + length, to);
        std::vector<double> values;
        // Both ends count, hence 13 samples and the division by `samples + 1`.
        for (int i = 0; i <= samples; ++i)
            values.push_back(log(start + (stop - start) * i / samples));
        const auto [lowest, highest] = std::ranges::minmax(values);
        list << QJsonArray{start, stop, lowest, highest, std::reduce(values.begin(), values.end()) / (samples + 1)};
    }
    return list;
}

Reply answer(Box& box, const Request& request)
{
    const QString address = request.fields.value("gad");
    const auto graph = graphOf(box.project(), address);
    if (!graph || box.bus().type(address).isEmpty())
        return {"Error: graph does not exist!"};

    const auto timeOf = [&](const char* field) {
        return truncateToInt64(std::clamp(toNumber(request.fields.value(field)), 0.0, 1e10) * 1000);
    };
    const qint64 from = timeOf("ts_start");
    // Ending at the present and after 400 days at the latest bounds a reply to about 115,000
    // points. An end before the start gives an empty list.
    const qint64 to = std::min({timeOf("ts_stop"), Clock::now(), from + 400 * dayMs});
    // Today's offset from UTC serves for the whole history, and the fixed hash seed gives an
    // address the same noise in each request.
    const Log log = [course = courseOf(*graph, numberOr(box.value(address), 0)), seed = quint32(qHash(address, 0)),
                     offset = Clock::localNow().offsetFromUtc() * qint64(1000)](qint64 time) {
        return roundHalfUp(course({time + offset, seed}) * 1000) / 1000;
    };

    const QString type = request.fields.value("type");
    const QMap<QString, qint64> bucketLengths = {{"week", hourMs}, {"month", 6 * hourMs}, {"year", dayMs}};
    const QJsonArray list = bucketLengths.contains(type) ? buckets(log, from, to, bucketLengths[type])
                                                         : points(log, from, to, graph->text("infoType") == "switch");
    QJsonArray body;
    body.append(list);
    return {QJsonDocument(body).toJson(QJsonDocument::Compact), "application/json"};
}

} // namespace

GraphService::GraphService(Box& box)
{
    box.http().route(path, [&box](const Request& request) { return answer(box, request); });
}

} // namespace lumo::box
