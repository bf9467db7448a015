/*
 * Checks the graph's model without drawing anything: answers in the box's format are read into a
 * GraphSeries, and ranges, ticks, zoom windows, figures, CSV rows, cursor readings, scales and
 * curves are compared with worked numbers. Times pass through when() and between(), which use the
 * local clock, so the expected values need a zone one hour ahead of UTC in winter that changes its
 * clocks on 26 March and 29 October 2023. The tests of figures and export build a series with
 * seriesOf(), cut a window from it with Excerpt::of() and hand both to the function under test.
 */
#include "GraphSamples.h"
#include "monitoring/graph/model/CursorReading.h"
#include "monitoring/graph/model/Curve.h"
#include "monitoring/graph/model/Export.h"
#include "monitoring/graph/model/Statistics.h"
#include "monitoring/graph/model/TimeAxis.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using namespace testing;
using enum RangeType;

GraphParams kind(const char* infoType)
{
    return GraphParams({{"infoType", infoType}, {"unit", "°C"}, {"precision", "0.1"}});
}

// For value and cumulative the samples follow the range: two-field points for a day, five-field
// buckets for longer ranges. A switch keeps its points in a week too. An answer that read()
// rejects makes value() throw, so a bad sample fails the test at once.
GraphSeries seriesOf(const char* infoType, RangeType range, const std::vector<Logged>& entries)
{
    return GraphSeries::read(answerOf(entries), kind(infoType), range).value();
}

// left and width are pixels of a strip 800 wide that stands for the whole range, so 200 and 200 on
// a day mean 06:00 to 12:00. Ticks without text are dropped before the comparison.
QStringList labels(const GraphRange& range, double left = 0, double width = 800)
{
    ZoomWindow window(800);
    window.zoom(left, width);
    QStringList texts;
    for (const auto& tick : TimeAxis::ofWindow(range, window))
        texts << tick.label;
    texts.removeAll("");
    return texts;
}

struct GraphModel : Test, Sandbox {
    // Nothing lies between 10:00 and 12:00. The extremes of the last bucket, 1 and 50, lie far
    // outside those of the others and so show whether a window has taken it in.
    const std::vector<Logged> bucketsWithAGap = {{"08:00", "09:00", 9, 11, 10},
                                                 {"09:00", "10:00", 18, 23, 20},
                                                 {"12:00", "13:00", 35, 41, 40},
                                                 {"13:00", "14:00", 1, 50, 30}};
};

TEST_F(GraphModel, DaysAndWeeksRunInElapsedHoursAndMonthsAndYearsByTheCalendar)
{
    // A day is 24 elapsed hours and a week 168. On 26 March the clocks skip an hour, so the range
    // ends at 01:00 of the next day; in the week of 29 October they repeat one, so it ends at
    // 23:00 on Sunday. Months and years end on the calendar's own midnight.
    const std::tuple<GraphRange, TimeSpan, QString> cases[] = {
        {{day, {2023, 3, 26}}, between("2023-03-26 00:00", "2023-03-27 01:00"), "Sun 26.3.2023"},
        {{week, {2023, 3, 12}}, between("2023-03-06 00:00", "2023-03-13 00:00"), "6 - 12.3.2023"},
        {{week, {2023, 2, 27}}, between("2023-02-27 00:00", "2023-03-06 00:00"), "27.2 - 5.3.2023"},
        {{week, {2023, 10, 25}}, between("2023-10-23 00:00", "2023-10-29 23:00"), "23 - 29.10.2023"},
        {{month, {2023, 12, 31}}, between("2023-12-01 00:00", "2024-01-01 00:00"), "December 2023"},
        {{year, {2024, 7, 4}}, between("2024-01-01 00:00", "2025-01-01 00:00"), "2024"},
    };
    for (const auto& [range, span, text] : cases) {
        EXPECT_EQ(TimeSpan(range), span);
        EXPECT_EQ(range.text(), text);
    }
}

TEST_F(GraphModel, AWindowIsNamedAsBrieflyAsIsTrue)
{
    // A whole month is named, a whole day is a single date, and whole days are given by their
    // first and last date. Otherwise the end, which is exclusive, is shown as its last second:
    // 12:30 becomes 12:29:59.
    const std::pair<TimeSpan, QString> cases[] = {
        {between("2023-03-01 00:00", "2023-04-01 00:00"), "March 2023"},
        {between("2023-03-31 00:00", "2023-04-01 00:00"), "31.3.2023"},
        {between("2023-03-06 00:00", "2023-03-13 00:00"), "6.3.2023 - 12.3.2023"},
        {between("10:00", "12:30"), "6.3.2023 10:00:00 - 12:29:59"},
        {between("10:00", "2023-03-07 12:00"), "6.3.2023 10:00:00 - 7.3.2023 11:59:59"},
    };
    for (const auto& [window, text] : cases)
        EXPECT_EQ(windowText(window), text);
}

TEST_F(GraphModel, TheTimeAxisIsLabelledAsCloselyAsTheZoomAllows)
{
    const QDate monday(2023, 3, 6);
    EXPECT_EQ(labels({day, monday}).join(' '), "0:00 4:00 8:00 12:00 16:00 20:00 24:00");
    EXPECT_EQ(labels({day, monday}, 200, 200).join(' '), "6:00 7:00 8:00 9:00 10:00 11:00 12:00");
    // Ticks stay four elapsed hours apart, so after the skipped hour the labels read one hour
    // later: 5:00 instead of 4:00, and 1:00 at the end.
    EXPECT_EQ(labels({day, {2023, 3, 26}}).join(' '), "0:00 5:00 9:00 13:00 17:00 21:00 1:00");
    // Pixel 650 of 800 is 136.5 hours into the week, Saturday 16:30, which leaves Sunday's
    // midnight and the closing one.
    EXPECT_EQ(labels({week, monday}, 650, 150).join('|'), "Sun 12.3|13.3");
    // This month begins on a Sunday, and the clocks go back before its last Monday.
    EXPECT_EQ(labels({month, {2023, 10, 1}}).join(' '), "2.10 9.10 16.10 23.10 30.10");
    // A tenth of 31 days is 3.1 days, so the midnight of 4 March just falls inside.
    EXPECT_EQ(labels({month, monday}, 0, 80).join(' '), "1.3 2.3 3.3 4.3");
    EXPECT_EQ(labels({year, monday}, 700, 100).join('|'), "12. 2023|1. 2024");

    EXPECT_THAT(TimeAxis::ofStrip({day, monday}, 600),
                Pointwise(DoubleNear(1e-9), {0., 100., 200., 300., 400., 500., 600.}));
    // February 2023 has 28 days, hence 10 pixels a day; its first Monday, the 6th, lies 5 days in,
    // at 50.
    EXPECT_THAT(TimeAxis::ofStrip({month, {2023, 2, 1}}, 280), Pointwise(DoubleNear(1e-9), {50., 120., 190., 260.}));
}

TEST_F(GraphModel, AFingerOnTheStripMovesTheNearEdgeOrDrawsANewWindow)
{
    using Edges = std::pair<double, double>;
    // The window starts as 200 to 400. A press near an edge (215, 390) moves that edge, and 900 is
    // held to the strip's end at 800. An edge pulled past the other one swaps with it, so the
    // result stays ordered. A press far from both (700) spans a new window, and one without any
    // width brings back the whole strip.
    const std::pair<Edges, Edges> dragAndResult[] = {
        {{215, 100}, {100, 400}}, {{390, 900}, {200, 800}}, {{200, 500}, {400, 500}},
        {{400, 50}, {50, 200}},   {{700, 600}, {600, 700}}, {{600, 600}, {0, 800}},
    };
    for (const auto& [drag, result] : dragAndResult) {
        ZoomWindow window(800);
        window.zoom(200, 200);
        window.set_min_max(ZoomWindow::Step::init, drag.first);
        window.set_min_max(ZoomWindow::Step::stop, drag.second);
        EXPECT_EQ(Edges(window.Window_xmin, window.Window_xmax), result);
    }
}

TEST_F(GraphModel, AnAnswerIsScaledSortedAndRidOfNonsense)
{
    // Values become v * 2 - 1, so 10 gives 19, and the numeric text "2.5" is accepted and gives 4.
    // 1e308 overflows when doubled and is dropped, as is the time 1e300. The stray 7 and the empty
    // list are passed over, but the entry at 50, which follows the null, is not in the result.
    const GraphParams params({{"infoType", "value"}, {"factor", "2"}, {"offset", "-1"}});
    const auto series = GraphSeries::read(
        R"([[[30,3],[10,10],[20,null],[25,"x"],[26,1e308],[1e300,1],7,[],[40,"2.5"],null,[50,1]],"more"])", params,
        day);
    EXPECT_THAT(series->t, ElementsAre(10, 30, 40));
    EXPECT_THAT(series->avg, ElementsAre(19, 5, 4));

    // The time of a bucket is its middle, 50 for 0 to 100. The second bucket lies inside the
    // first, the third ends before it starts and the fourth has no values, so one remains, with
    // its extremes scaled from 1 and 3 to 1 and 5.
    const auto buckets = GraphSeries::read("[[[0,100,1,3,2],[10,20,1,3,2],[300,200,1,3,2],[400,500]]]", params, week);
    EXPECT_THAT(std::tie(buckets->t, buckets->v1, buckets->v2),
                FieldsAre(ElementsAre(50), ElementsAre(1), ElementsAre(5)));

    // An unreadable factor counts as 1 and an unreadable offset as 0.
    const GraphParams nonsense({{"infoType", "value"}, {"factor", "x"}, {"offset", "null"}});
    EXPECT_THAT(GraphSeries::read("[[[10,10]]]", nonsense, day)->avg, ElementsAre(10));

    for (const char* body :
         {"Error: graph does not exist!", "", "{}", "[]", "[[]]", "[null]", "[7]", "[[1,2]]", "[[[1"})
        EXPECT_FALSE(GraphSeries::read(body, params, day)) << body;
    // Usage is a difference, so a single meter reading gives no series.
    EXPECT_FALSE(GraphSeries::read("[[[10,10]]]", kind("cumulative"), day));
}

TEST_F(GraphModel, MeterReadingsBecomeWhatWasUsedInEachBucket)
{
    // Readings are interpolated at the half hours: at 10:30 the meter stands at 100 + 30 * 10 / 30
    // = 110. The usage is thus 110 - 90 = 20, then 131 - 110 = 21. The outer buckets begin and end
    // at the first and last reading.
    const auto halfHours = seriesOf("cumulative", day, {{"10:05", 90}, {"10:20", 100}, {"10:50", 130}, {"11:00", 131}});
    EXPECT_THAT(halfHours.t_1, ElementsAre(when("10:05"), when("10:30")));
    EXPECT_THAT(halfHours.t_2, ElementsAre(when("10:30"), when("11:00")));
    EXPECT_THAT(halfHours.diff, Pointwise(DoubleNear(1e-9), {20., 21.}));

    // A reading exactly on the half hour closes one bucket and opens the next, without an empty
    // bucket between them.
    const auto onTheBoundary = seriesOf("cumulative", day, {{"10:05", 0}, {"10:30", 10}, {"10:40", 20}});
    EXPECT_THAT(onTheBoundary.t_2, ElementsAre(when("10:30"), when("10:40")));
    EXPECT_THAT(onTheBoundary.v_2, ElementsAre(10, 20));

    // Two quiet hours without an entry, then a shower.
    const auto water = seriesOf(
        "cumulative", day, {{"05:00", 0}, {"07:00", 4}, {"07:01", 14}, {"07:02", 24}, {"07:03", 34}, {"07:04", 44}});
    // The 4 units used in two quiet hours are spread as 1 for each half hour, so they do not pile
    // up in the bucket of the shower.
    EXPECT_THAT(water.diff, Pointwise(DoubleNear(1e-9), {1., 1., 1., 1., 40.}));

    // The night in which the clocks go back; the log has a gap around 08:00.
    const auto fourHours = seriesOf("cumulative", week,
                                    {{"2023-10-29 00:00", "2023-10-29 04:00", 0, 5, 2},
                                     {"2023-10-29 04:00", "2023-10-29 07:00", 5, 10, 7},
                                     {"2023-10-29 09:00", "2023-10-29 10:00", 20, 22, 21}});
    // Boundaries follow the wall clock: 00:00 to 04:00 takes five elapsed hours this night and is
    // still one bucket.
    EXPECT_THAT(fourHours.t_2,
                ElementsAre(when("2023-10-29 04:00"), when("2023-10-29 08:00"), when("2023-10-29 10:00")));
    // 08:00 falls into the gap, halfway between 10 at 07:00 and 20 at 09:00, hence 15.
    EXPECT_THAT(fourHours.v_2, ElementsAre(5, 15, 22));

    const std::vector<Logged> days = {{"2023-01-31 00:00", "2023-02-01 00:00", 0, 4, 2},
                                      {"2023-02-01 00:00", "2023-02-02 00:00", 4, 5, 4},
                                      {"2023-02-02 00:00", "2023-02-03 00:00", 5, 7, 6}};
    EXPECT_THAT(seriesOf("cumulative", month, days).diff, ElementsAre(4, 1, 2));
    // A year has one bucket a month: 4 for January, then 7 - 4 = 3 for February.
    EXPECT_THAT(seriesOf("cumulative", year, days).diff, ElementsAre(4, 3));
}

TEST_F(GraphModel, AMeasurementIsAveragedAlongItsCurve)
{
    const auto points = seriesOf("value", day, {{"10:00", 0}, {"11:00", 10}, {"12:00", 4}});
    const auto buckets = seriesOf("value", week, bucketsWithAGap);
    // Averages are weighted by time. From 10:30 to 11:30 the points run 5, 10, 7, so (7.5 + 8.5) /
    // 2 = 8. A window wider than the data is cut to it. Across the gap the average runs straight
    // from 20 to 40, giving 35 for 11:00 to 12:00. From 08:30 to 09:30 the half of the first
    // bucket counts in the average, (10 + 20) / 2 = 15, but its 9 and 11 do not count as extremes.
    const std::tuple<const GraphSeries&, TimeSpan, std::array<double, 3>> cases[] = {
        {points, between("10:00", "11:00"), {0, 10, 5}},
        {points, between("10:15", "10:45"), {2.5, 7.5, 5}},
        {points, between("10:30", "11:30"), {5, 10, 8}},
        {points, between("00:00", "23:00"), {0, 10, 6}},
        {buckets, between("08:30", "09:30"), {18, 23, 15}},
        {buckets, between("09:00", "09:30"), {18, 23, 20}},
        {buckets, between("08:10", "08:20"), {9, 11, 10}},
        {buckets, between("13:10", "20:00"), {1, 50, 30}},
        {buckets, between("11:00", "13:30"), {1, 50, (35 + 40 + 15) / 2.5}},
        {buckets, between("08:30", "11:00"), {18, 23, (5 + 20 + 25) / 2.5}},
        {buckets, between("00:00", "23:00"), {1, 50, (10 + 20 + 60 + 40 + 30) / 6.0}},
    };
    for (const auto& [series, window, expected] : cases) {
        const auto figures = Statistics::ofMeasurement(series, Excerpt::of(series, InfoType::value, window).value());
        EXPECT_THAT((std::array{figures.lowest, figures.highest, figures.average}),
                    Pointwise(DoubleNear(1e-9), expected))
            << PrintToString(window);
    }
    // A window that merely touches the last point, or lies wholly inside a gap, has no excerpt.
    EXPECT_FALSE(Excerpt::of(points, InfoType::value, between("12:00", "13:00")));
    EXPECT_FALSE(Excerpt::of(buckets, InfoType::value, between("10:30", "11:30")));

    // One point spans no time to average over, so its own value is the average.
    const auto single = seriesOf("value", day, {{"10:00", 7}});
    EXPECT_THAT(Statistics::ofMeasurement(single, *Excerpt::of(single, InfoType::value, between("09:00", "11:00"))),
                FieldsAre(7, 7, 7));
}

TEST_F(GraphModel, MetersAndSwitchesHaveFiguresOfTheirOwn)
{
    const auto meter = seriesOf("cumulative", day, {{"09:30", 40}, {"10:00", 100}, {"10:30", 140}, {"11:00", 150}});
    const auto ofMeter = [&](TimeSpan window) {
        return Statistics::ofMeter(meter, Excerpt::of(meter, InfoType::cumulative, window).value());
    };
    // The first two figures are the meter at the window's edges: a quarter of the way from 100 to
    // 140 is 110, halfway is 120. The end of the next window is held to the last reading, 150.
    EXPECT_THAT(ofMeter(between("10:07:30", "10:15")), FieldsAre(110, 120, 60));
    EXPECT_THAT(ofMeter(between("10:45", "23:00")), FieldsAre(145, 150, 40));

    const auto contact = seriesOf("switch", week, {{"06:00", 0}, {"08:00", 1}, {"12:00", 0}, {"14:00", 1}});
    const Excerpt excerpt = Excerpt::of(contact, InfoType::onOff, between("07:00", "13:00")).value();
    // The contact is on from 08:00 to 12:00, 4 of the 6 hours.
    EXPECT_THAT(Statistics::ofSwitch(contact, excerpt), FieldsAre(1, 1, DoubleNear(200 / 3.0, 1e-9)));
    EXPECT_EQ(Statistics::timeText(excerpt, between("07:00", "13:00")), "Mon 6.3.2023  07:00:00 - 13:00:00");
    EXPECT_EQ(Statistics::timeText(excerpt, between("07:00", "2023-03-07 00:00")),
              "Mon 6.3.2023  07:00:00  -  Mon 6.3.2023  13:00:00");

    // Digits beyond the precision are cut off, not rounded: 66.66 gives 66.6.
    EXPECT_EQ(figureText(200 / 3.0, 1), "66.6");
    // The floating-point difference is not exactly 0.2, and that error must not show.
    EXPECT_EQ(kind("cumulative").shown(100.3 - 100.1), "0.2");
}

TEST_F(GraphModel, TheExportHasARowForEachEntryOfTheWindow)
{
    const auto csv = [](const char* infoType, RangeType range, const std::vector<Logged>& entries) {
        const GraphSeries series = seriesOf(infoType, range, entries);
        const InfoType type = kind(infoType).infoType;
        return csvText(series, type, Excerpt::of(series, type, between("11:45", "12:15")).value());
    };
    const std::vector<Logged> points = {{"06:00", 0}, {"12:00", 21.5}, {"18:00", 1}, {"21:00", 0}};
    EXPECT_EQ(csv("value", day, points), "UTC;Excel_Time;Value\n1678100400000;44991.5;21.5\n");
    // The UTC column is in milliseconds, while the day number follows the local clock: 11:00 UTC
    // is noon, .5. For a switch the entry after the window, 18:00, is written as well.
    EXPECT_EQ(csv("switch", day, points),
              "UTC;Excel_Time;Value\n1678100400000;44991.5;21.5\n1678122000000;44991.75;1\n");
    // AVG comes before MIN and MAX here, unlike the order in the answer. The bucket from 06:00
    // reaches into the window but gets no row.
    EXPECT_EQ(csv("value", week, {{"06:00", "12:00", 1, 2, 3}, {"12:00", "18:00", 4, 6, 5}}),
              "UTC_start;UTC_stop;Excel_Date_start;Excel_Date_stop;AVG;MIN;MAX\n"
              "1678100400000;1678122000000;44991.5;44991.75;5;4;6\n");
    EXPECT_EQ(csv("cumulative", month, {{"06:00", "18:00", 1000, 1002.5, 1001}}),
              "UTC_start;UTC_stop;Excel_Time_start;Excel_Time_stop;Diff;v_start;v_stop\n"
              "1678078800000;1678122000000;44991.25;44991.75;2.5;1000;1002.5\n");
}

TEST_F(GraphModel, TheCursorReadsWhatLiesAroundIt)
{
    const auto read = [](const char* infoType, RangeType range, const std::vector<Logged>& entries, const char* time) {
        const auto reading = CursorReading::at(when(time), seriesOf(infoType, range, entries), kind(infoType), range);
        QString text = reading ? reading->time : "nothing";
        for (size_t i = 0; reading && i < reading->lines.size(); ++i)
            text += '|' + reading->lines[i].label + '=' + reading->lines[i].text;
        return text;
    };
    const std::vector<Logged> points = {{"10:00", 1}, {"10:30", 4}};
    // A measurement is interpolated between its neighbours, (1 + 4) / 2 = 2.5, whereas hvac and
    // switch hold the last value received. Before the first point the held value is "--", and on
    // the last point there is no reading.
    EXPECT_EQ(read("value", day, points, "10:15"),
              "Mon 6.3.2023  10:15:00|=2.5 °C|t1=10:00:00.00|t2=10:30:00.00|v1=1.0 °C|v2=4.0 °C");
    EXPECT_EQ(read("hvac", day, points, "10:15"), "Mon 6.3.2023  10:15:00|=1|t1=10:00:00.00|t2=10:30:00.00|v1=1|v2=4");
    EXPECT_EQ(read("switch", day, points, "09:00"), "Mon 6.3.2023  09:00:00|=--|t1=--|t2=10:00:00.00|v1=--|v2=1");
    EXPECT_EQ(read("value", day, points, "10:30"), "nothing");
    EXPECT_EQ(read("cumulative", day, points, "10:15"),
              "Mon 6.3.2023  10:00:00 - 10:30:00|Delta=3.0 °C|"
              "t1=Mon 6.3 - 10:00:00|t2=Mon 6.3 - 10:30:00|v1=1.0 °C|v2=4.0 °C");
    EXPECT_EQ(
        read("value", week, bucketsWithAGap, "09:00"),
        "Mon 6.3.2023  09:00:00|Avg.=20.0 °C|t1=Mon 6.3 - 09:00:00|t2=Mon 6.3 - 10:00:00|min=18.0 °C|max=23.0 °C");
}

TEST_F(GraphModel, TheValueScalePutsZeroOnAnEdgeWhenItIsNear)
{
    // Heights are negative upwards on a plot 100 high. Zero takes the bottom or top edge if the
    // bounds come near it (1 to 50, -20 to -1); otherwise 5 pixels stay free at both ends. Equal
    // bounds still get a scale with some extent.
    const std::array<double, 4> boundsValueAndY[] = {
        {5, 5, 5.1, -95}, {0, 50, 0, 0}, {1, 50, 0, 0}, {20, 50, 20, -5}, {-20, -1, 0, -100}, {-20, -5, -5, -95},
    };
    for (const auto [lowest, highest, value, y] : boundsValueAndY) {
        ValueScale scale(100, NaN, NaN);
        scale.fitMeasurement(lowest, highest);
        EXPECT_NEAR(scale.calculPosY(value), y, 1e-9) << lowest << " to " << highest;
        EXPECT_NEAR(scale.valueAt(y), value, 1e-9);
    }
}

TEST_F(GraphModel, EachKindHasItsOwnCurve)
{
    const auto line = [](const char* infoType, RangeType range, const std::vector<Logged>& entries) {
        const GraphSeries series = seriesOf(infoType, range, entries);
        const InfoType type = kind(infoType).infoType;
        // One pixel is one minute: 120 pixels for two hours.
        const Plot plot{between("10:00", "12:00"), 120, ValueScale::ofWhole(series, type, 100)};
        QStringList points;
        for (const QPointF point : Curve::of(series, type, plot).line)
            points << QString("%1,%2").arg(roundToInt(point.x())).arg(roundToInt(-point.y()));
        return points.join(' ');
    };
    // The line is carried 4 pixels past each edge at the height it has there: 45 of 90 is half of
    // 95.
    EXPECT_EQ(line("value", day, {{"09:00", 0}, {"11:00", 90}, {"13:00", 0}}), "-4,47 60,95 124,47");
    EXPECT_EQ(line("value", week, {{"10:00", "11:00", 0, 90, 10}, {"11:00", "12:00", 0, 90, 60}}),
              "0,15 60,15 60,65 120,65");
    // A switch is drawn in steps between 5 for off and 95 for on.
    EXPECT_EQ(line("switch", day, {{"10:00", 1}, {"10:30", 0}, {"11:00", 0}}), "0,95 30,95 30,5 60,5");
    // The usages 9 and 3 become bars at 95 and 35, 5 plus 10 for each unit.
    EXPECT_EQ(line("cumulative", day, {{"10:00", 0}, {"10:30", 9}, {"11:00", 12}}),
              "0,0 0,95 30,95 30,0 30,35 60,35 60,5");
    EXPECT_EQ(line("hvac", day, {{"09:00", 1}, {"10:00", 0}, {"10:10", 5}, {"10:20", 0}, {"10:30", 8}, {"10:40", 2}}),
              "0,0 10,35 20,35 30,5 40,65");
    EXPECT_EQ(line("hvac", week, bucketsWithAGap), "");
}

TEST_F(GraphModel, ADenseCurveIsThinnedButKeepsItsSpikes)
{
    // A hundred points share each pixel column. The spike at 4321 falls in column 43 and has to
    // survive as a solid bar from -90 to -40; the one at 8765 spans -41 to -2 in column 87.
    Tracer tracer(100);
    for (int i = 0; i < 10'000; ++i)
        tracer.add(i / 100.0, i == 4321 ? -90 : i == 8765 ? -2 : -40 - i % 2);
    const Tracing tracing = tracer.finish();
    EXPECT_LE(tracing.line.size(), 400);
    EXPECT_THAT(tracing.solid, ElementsAre(QRectF(43, -90, 1, 50), QRectF(87, -41, 1, 39)));
}

} // namespace
} // namespace lumo
