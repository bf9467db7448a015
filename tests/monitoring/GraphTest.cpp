/*
 * Drives the graph and its date picker as a user would, against a test box whose answers, delays
 * and faults each test sets. The fixture points Globals at that box and fixes the clock; open()
 * then builds a fresh graph, and taps and drags at plot or strip positions are checked through the
 * texts, the window and the requests that reached the box. With the default day, 800 pixels are 24
 * hours, so pixel 200 is 06:00 and 400 is noon.
 */
#include "GraphSamples.h"
#include "box/services/GraphService.h"
#include "monitoring/graph/drawing/CurveLayer.h"
#include "monitoring/graph/myGraphInfo.h"
#include "monitoring/graph/picker/myCalendar_Big.h"
#include "shell/services/Globals.h"
#include "shell/services/codeCouleur.h"
#include "support/Driver.h"
#include "support/SaveDialogDriver.h"
#include "support/TestBox.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using namespace testing;

constexpr auto service = box::GraphService::path;

/// A graph 800 wide, and the picker, on the evening of Monday 6 March 2023.
struct Graph : Test, Driver {
    Graph()
    {
        Globals.box_IP = box.host;
        Globals.box_Port = QString::number(box.httpPort());
        Clock::setVirtualNow(when("22:00"));
        // The value rises by 1 an hour until noon, which makes a reading easy to tell from its
        // time, then falls to 6 at 18:00.
        serve({{"00:00", 0}, {"12:00", 12}, {"18:00", 6}});
    }

    void serve(const std::vector<Logged>& entries) { box.http().serve(service, {answerOf(entries)}); }

    // Can be called repeatedly in one test: it clears the screen first, so a pointer to the
    // earlier graph must not be kept. The picker is put into Globals before the graph gets its
    // parameters, hidden until a date is tapped.
    void open(ControlParams params = {{"infoType", "value"}, {"int_ID", "0"}, {"unit", "°C"}, {"precision", "0.1"}})
    {
        screen().root().removeChildren();
        graph = &place<myGraphInfo>({76, 10});
        Globals.Calendar = &place<myCalendar_Big>({});
        Globals.Calendar->setVisible(false);
        graph->setParam(params, {});
        settle();
    }

    QPointF onPlot(double x) const { return graph->toScreen({x, 200}); }
    // The strip shares its horizontal position with the plot but stands for the whole range, even
    // while the plot is zoomed.
    QPointF onStrip(double x) { return {onPlot(x).x(), centreOf(find("mcZn2")).y()}; }
    QString textOf(const char* part) { return texts(graph->part(part)).join('|'); }
    QString figures()
    {
        return textOf("mcInfo.mcValeur1") + ' ' + textOf("mcInfo.mcValeur2") + ' ' + textOf("mcInfo.mcValeur3");
    }
    // Needs at least one request on record, since it takes the last one.
    QMap<QString, QString> asked() const { return box.requests(service).back().fields; }
    bool showsPart(const char* name) const { return graph->part(name)->shown(); }

    void typeWindow(const QString& window)
    {
        tap("Edit");
        // Selects the old text, so that typing replaces it.
        key(Qt::Key_A, Qt::ControlModifier);
        type(window);
    }

    TestBox box{*this, box::Project()};
    myGraphInfo* graph = nullptr;
};

TEST_F(Graph, AsksForItsRangeAndShowsOnlyTheLatestAnswer)
{
    box.http().setFault(service, {box::HttpFault::Late, 1000});
    open({{"infoType", "switch"}, {"int_ID", "0"}, {"sn_box", ""}, {"txt_ON", "Open"}});
    // Times are sent in seconds: 1678057200 is midnight local time, and the stop lies 86400 later.
    // An empty sn_box is sent as "local".
    const QMap<QString, QString> expected = {{"ts_start", "1678057200"},
                                             {"ts_stop", "1678143600"},
                                             {"gad", "undefined"},
                                             {"type", "day"},
                                             {"option", ""},
                                             {"sn", "local"},
                                             {"int_ID", "0"}};
    EXPECT_EQ(asked(), expected);
    EXPECT_TRUE(graph->loading() && shows("Loading...") && !showsPart("mcAff1"));

    serve({{"06:00", 0}, {"08:00", 1}, {"12:00", 0}});
    tap("Week");
    // For a week a switch is asked for by its edges.
    EXPECT_EQ(asked()["type"], "edge");
    advance(700);
    EXPECT_TRUE(shows("Loading..."));
    advance(300);
    // On from 08:00 to 12:00 within data from 06:00 to 12:00, 4 of 6 hours.
    EXPECT_EQ(figures(), "1 1 66.6 %");
    EXPECT_TRUE(!graph->loading() && !shows("Loading...") && shows("Open") && showsPart("mcAff1"));
    EXPECT_EQ(stalePixels(), 0);
}

TEST_F(Graph, WithoutDataItSaysSoAndTakesNoGesture)
{
    open();
    box.http().setFault(service, {box::HttpFault::Status, 500});
    tap("<<");
    EXPECT_TRUE(shows("Data not available"));
    EXPECT_EQ(figures(), "-- -- --");
    drag(onPlot(100), onPlot(300));
    // The drag has not zoomed: the window still is the whole range.
    EXPECT_EQ(graph->window(), TimeSpan(graph->range()));

    // The day that is still kept must not pass for a week that could not be read, nor for one that is on its way.
    const auto drawn = [this] {
        return !dynamic_cast<CurveLayer&>(*graph->part("mcCurveLine")).curve().fill.isEmpty();
    };
    box.http().clearFaults();
    tap(">>");
    ASSERT_TRUE(drawn());
    for (const box::HttpFault fault : {box::HttpFault{box::HttpFault::Status, 500}, {box::HttpFault::Late, 5000}}) {
        box.http().setFault(service, fault);
        tap("Week");
        drag(onStrip(150), onStrip(10));
        EXPECT_FALSE(drawn()) << fault.kind;
    }
    EXPECT_EQ(figures(), "-- -- --");

    // An empty int_ID counts as missing data and keeps the save dialog shut. Without any int_ID,
    // as tested next, nothing is asked and no message appears, yet the strip still zooms.
    open({{"infoType", "value"}, {"int_ID", ""}});
    EXPECT_TRUE(shows("Data not available"));
    tap("CSV");
    EXPECT_FALSE(SaveDialogDriver::isOpen());

    box.clearRecord();
    open({{"infoType", "value"}});
    tap("Month");
    drag(onStrip(100), onStrip(300));
    EXPECT_FALSE(graph->window() == graph->range());
    EXPECT_THAT(box.requests(), IsEmpty());
    EXPECT_FALSE(showsPart("mcTexte"));
}

TEST_F(Graph, ASpikeAmongThousandsOfPointsIsPainted)
{
    // 8640 points 10 seconds apart fill the day. Number 4325 lies at 43250 of 86400 seconds, pixel
    // 400.46, so column 400 is painted at a height that the other values, 0 and 1, do not reach.
    QByteArrayList points;
    for (qint64 i = 0, midnight = when("00:00"); i < 8640; ++i)
        points << QString("[%1,%2]").arg(midnight + i * 10'000).arg(i == 4325 ? 100 : i % 2).toUtf8();
    box.http().serve(service, {"[[" + points.join(',') + "]]"});
    open();
    EXPECT_EQ(pixel(onPlot(400)), codeCouleur.c_base);
    EXPECT_EQ(pixel(onPlot(410)), codeCouleur.gris_1);
}

TEST_F(Graph, TheStripsOutlineLeansBackAndStaysAroundTheMiddleOfTheStrip)
{
    // 4:3 and 16:10.
    for (const double width : {1024.0, 1229.0}) {
        SCOPED_TRACE(width);
        Globals.stage_width = width;
        open();
        const Node& outline = find("mcExt2");
        const QRectF flat = outline.contentBounds();
        const QRectF posed = outline.bounds();
        // Leaning back shortens the outline by between 0.5 and 2 pixels and must neither change
        // its width nor move its centre.
        EXPECT_NEAR(posed.width(), flat.width(), 0.01);
        EXPECT_NEAR(posed.center().x(), flat.center().x(), 0.01);
        EXPECT_NEAR(posed.center().y(), flat.center().y(), 0.01);
        EXPECT_LT(posed.height(), flat.height() - 0.5);
        EXPECT_GT(posed.height(), flat.height() - 2);
    }
}

TEST_F(Graph, OddAnswersGiveASanePictureOfAnyKind)
{
    // An empty bucket, a repeated time with huge values and years far apart, and overlapping
    // buckets with swapped extremes. Every kind gets each of them, whether or not its form suits
    // the range.
    const std::vector<Logged> answers[] = {
        {{"10:00", "10:00", 5, 5, 5}},
        {{"10:00", 1}, {"10:00", 9e13}, {"09:00", -9e13}, {"1900-01-01 00:00", 3}, {"4000-01-01 00:00", 1e-300}},
        {{"12:00", "20:00", 9, 1, 5}, {"08:00", "13:00", -9e13, 9e13, 0}, {"08:00", "08:00", 0, 0, 0}},
    };
    for (const char* kind : {"value", "cumulative", "switch", "hvac", "null"}) {
        for (const auto& answer : answers) {
            serve(answer);
            open({{"infoType", kind}, {"int_ID", "0"}, {"precision", "0"}});
            for (const char* range : {"Day", "Week"}) {
                tap(range);
                drag(onStrip(30), onStrip(500), 0);
                drag(onPlot(50), onPlot(100), 0);
                EXPECT_THAT(texts().join(' ').toStdString(), Not(ContainsRegex("NaN|Infinity"))) << kind;
            }
        }
    }
}

TEST_F(Graph, TheScaleOfAMeterStartsAtZeroUnlessItHasRunBackwards)
{
    // The scale shows usage, not readings: 30 and 20 give 0 to 30, while a fall from 130 to 5 is a
    // usage of -125 and takes the scale below zero.
    for (const auto& [last, labels] : {std::pair{150, "0|30"}, {5, "-125|30"}}) {
        serve({{"10:00", 100}, {"10:30", 130}, {"11:00", double(last)}});
        open({{"infoType", "cumulative"}, {"int_ID", "0"}});
        EXPECT_EQ(textOf("mcAxeY"), labels);
    }
}

TEST_F(Graph, StepsGoToTheNeighbourInTheCalendarAcrossBothChangesOfTheClocks)
{
    // The clock change falls in the day or week stepped over, so adding fixed hours would land on
    // the wrong date. From 31 January two steps back must reach November, which has no 31st.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"2023-03-27 12:00", "Day", "Sun 26.3.2023", "Sat 25.3.2023"},
        {"2023-10-30 12:00", "Day", "Sun 29.10.2023", "Sat 28.10.2023"},
        {"2023-03-27 12:00", "Week", "20 - 26.3.2023", "13 - 19.3.2023"},
        {"2023-10-30 12:00", "Week", "23 - 29.10.2023", "16 - 22.10.2023"},
        {"2023-01-31 12:00", "Month", "December 2022", "November 2022"},
        {"2023-01-31 12:00", "Year", "2022", "2021"},
    };
    for (const auto& [now, range, before, earlier] : cases) {
        Clock::setVirtualNow(when(now));
        open();
        tap(range);
        const QString present = textOf("mcDate");
        QStringList seen;
        // The last ">>" is pressed in the present range and has to stay there.
        for (const char* button : {"<<", "<<", ">>", ">>", ">>"}) {
            tap(button);
            seen << textOf("mcDate");
            EXPECT_EQ(asked()["ts_start"].toLongLong() * 1000, graph->range().from);
        }
        EXPECT_THAT(seen, ElementsAre(before, earlier, before, present, present));
    }
}

TEST_F(Graph, ABandZoomsASlipDoesNothingAndATapShowsAllAgain)
{
    open();
    EXPECT_EQ(figures(), "0.0 12.0 7.0");
    // Dragged from right to left, which must give the same window as the other way. From 06:00 to
    // noon the value runs from 6 to 12, hence the average of 9.
    drag(onPlot(400), onPlot(200));
    EXPECT_EQ(textOf("mcDate"), "6.3.2023 06:00:00 - 11:59:59");
    EXPECT_EQ(figures(), "6.0 12.0 9.0");
    EXPECT_EQ(stalePixels(), 0);

    // Three pixels are too few for a band, and a cancelled touch must not count as the tap that
    // shows everything.
    drag(onPlot(400), onPlot(403));
    for (const QPointF point : {onPlot(400), onStrip(700)}) {
        press(point);
        cancelTouch();
    }
    EXPECT_EQ(graph->window(), between("06:00", "12:00"));
    EXPECT_FALSE(showsPart("mcWindowBig"));

    // 19:30 to 22:30 lies after the last point at 18:00, so there are no figures.
    drag(onStrip(650), onStrip(750));
    EXPECT_EQ(figures(), "-- -- --");
    // Each drag keeps an eightieth of the window. Twelve of them would shrink three hours to
    // nothing, so a lower limit must hold.
    for (int i = 0; i < 12; ++i)
        drag(onPlot(400), onPlot(410));
    EXPECT_GT(graph->window().length(), 50);
    tap(onPlot(400));
    EXPECT_EQ(textOf("mcDate"), "6.3.2023");
    // Zooming works on the data already read.
    EXPECT_THAT(box.requests(), SizeIs(1));
}

TEST_F(Graph, AnotherRangeKeepsTheZoomedTimesAndTheSameOneDropsThem)
{
    open();
    drag(onStrip(200), onStrip(400));
    tap("Month");
    EXPECT_EQ(graph->window(), between("06:00", "12:00"));
    EXPECT_EQ(asked()["type"], "month");
    tap("Month");
    EXPECT_EQ(graph->window(), between("2023-03-01 00:00", "2023-04-01 00:00"));
    // One each for the day, the month, and the month tapped again.
    EXPECT_THAT(box.requests(), SizeIs(3));
}

TEST_F(Graph, TheCursorFollowsAtThePaceOfTheTicksAndNeverLeadsIntoTheNextRange)
{
    open();
    tap(find("mcAff2"));
    press(onPlot(100));
    moveTo(onPlot(300));
    // The move to 09:00 does not show yet; the reading catches up once time advances.
    EXPECT_EQ(textOf("mcValeur"), "3.0 °C");
    advance(200);
    EXPECT_EQ(textOf("mcValeur"), "9.0 °C");
    EXPECT_EQ(textOf("mcTime"), "Mon 6.3.2023  09:00:00");
    EXPECT_DOUBLE_EQ(graph->part("mcCurseur2")->x(), 300);
    // Dragging far past the right edge must not step to another day, and while the cursor is on,
    // the strip does not zoom.
    moveTo(onPlot(900));
    release();
    drag(onStrip(200), onStrip(400));
    EXPECT_EQ(graph->window(), TimeSpan(graph->range()));

    tap(find("mcAff1"));
    drag(onPlot(200), onPlot(400));
    EXPECT_EQ(graph->window(), between("06:00", "12:00"));
    EXPECT_FALSE(showsPart("mcCurseur") || showsPart("mcValeur") || showsPart("mcValeur4"));
}

TEST_F(Graph, TheLevelCursorIsSetByAPressAndPutAwayByATap)
{
    open();
    const QPointF top = centreOf(find("mcZn3")) - QPointF(0, 130);
    const QPointF middle = centreOf(find("mcZn3"));
    tap(middle);
    EXPECT_FALSE(showsPart("mcCurseur3"));

    tap(find("mcAff2"));
    tap(middle);
    EXPECT_EQ(textOf("mcValeurY"), "6.3 °C"); // 12 lies at 95 % of the height
    // 30 pixels above the zone, where the level is held at its top: 12 / 0.95 = 12.63, cut to
    // 12.6. The middle is half of that, 6.3.
    drag(middle, top - QPointF(0, 30));
    EXPECT_EQ(textOf("mcValeurY"), "12.6 °C");
    tap(middle);
    EXPECT_FALSE(showsPart("mcCurseur3") || showsPart("mcValeurY"));
}

TEST_F(Graph, OnlyThePickersAnswerChangesItAndAClosedGraphHearsNone)
{
    Clock::setVirtualNow(when("2023-03-26 20:00"));
    open();
    tap(find("mcDate"));
    tap(*all<myAffDate2>().at(40));
    tap("Cancel");
    EXPECT_EQ(textOf("mcDate"), "Sun 26.3.2023");
    EXPECT_THAT(box.requests(), SizeIs(1));

    // This day is an hour shorter than its range.
    tap(find("mcDate"));
    tap(*all<myAffDate2>().at(84));
    typeWindow("26.3.2023 08:00:00 - 17:29:59");
    tap("OK");
    // The typed end names the last second included, so the window ends one second later, at 17:30.
    EXPECT_EQ(graph->window(), between("2023-03-26 08:00", "2023-03-26 17:30"));
    EXPECT_THAT(box.requests(), SizeIs(2));

    tap(find("mcDate"));
    // The listener goes first, then the graph, while the picker stays open. Its OK must then cause
    // no request, and graph must not be used any more.
    graph->deleteListener();
    graph->remove();
    settle();
    tap("OK");
    EXPECT_THAT(box.requests(), SizeIs(2));
}

} // namespace
} // namespace lumo
