#include "scenes/WithTimers.h"
#include "scenes/timers/calendar/myAffDay.h"
#include "scenes/timers/calendar/myCalendar.h"
#include "scenes/timers/calendar/myTimerDay.h"
#include "scenes/timers/day/myCmdTimer.h"
#include "scenes/timers/day/myLineTimer.h"
#include "shell/services/Dates.h"
#include "support/Headless.h"

namespace lumo {
namespace {

using box::repeating;
using box::timerOn;
using testing::ElementsAre;
using testing::HasSubstr;

QDate march(int day)
{
    return {2025, 3, day};
}

/// Today is Wednesday 12 March 2025.
class Calendar : public WithTimers {
protected:
    void show(QDate month = march(1))
    {
        calendar.setNewDate(month);
        driver.settle();
    }

    myAffDay& cell(QDate day)
    {
        const auto cells = driver.all<myAffDay>();
        return *cells.at(size_t(cells.front()->cDate.daysTo(day)));
    }

    /// The entries of a day, with ">" for the first-day mark and in brackets when dimmed.
    QStringList entries(QDate day)
    {
        QStringList lines;
        for (myTimerDay* entry : driver.all<myTimerDay>(&cell(day))) {
            const QString line = driver.texts(entry).join("") + (entry->part("mcTxt2")->visible() ? ">" : "");
            lines << (entry->opacity() < 1 ? '(' + line + ')' : line);
        }
        return lines;
    }

    myCalendar& calendar = driver.place<myCalendar>({0, 10}, 1024);
};

TEST_F(Calendar, EveryDayHasItsOwnTimerAcrossTheChangesOfTheClocks)
{
    const struct {
        const char* zone;
        QDate month;
        QString from, to;
        size_t days;
    } cases[] = {
        {"Europe/Zurich", {2025, 3, 1}, "2025-2-24", "2025-4-6", 42},
        {"Europe/Zurich", {2025, 10, 1}, "2025-9-29", "2025-11-2", 35},
        {"Europe/Zurich", {2027, 2, 1}, "2027-2-1", "2027-2-28", 28},
        {"Europe/Zurich", {2025, 6, 1}, "2025-5-26", "2025-7-6", 42},
        {"America/Santiago", {2025, 4, 1}, "2025-3-31", "2025-5-4", 35},
        {"America/Santiago", {2025, 9, 1}, "2025-9-1", "2025-10-5", 35},
        {"America/Havana", {2025, 11, 1}, "2025-10-27", "2025-11-30", 35},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.zone + each.from.toStdString());
        const ScopedTimeZone zone(each.zone);
        const QDate monday = QDate::fromString(each.from, "yyyy-M-d");
        for (int n = 0; n < 42; ++n)
            service.keep(timerOn(monday.addDays(n), n, QString::number(n), {8, 5}));
        show(each.month);

        const auto fields = box.requests(Service::rangePath).back().fields;
        EXPECT_THAT(fields.values(), ElementsAre(each.from, each.to));
        ASSERT_EQ(driver.all<myAffDay>().size(), each.days);
        for (int n = 0; n < int(each.days); ++n) {
            EXPECT_EQ(cell(monday.addDays(n)).position(), QPointF(n % 7 * 125, int(n / 7) * 82));
            EXPECT_THAT(entries(monday.addDays(n)), ElementsAre(QString("08:05 %1>").arg(n)));
        }
    }
}

TEST_F(Calendar, ARepeatingTimerIsListedThroughoutAndDimmedWhereItSkips)
{
    service.keep(repeating(timerOn(march(14), 1, "Weekend mornings", {9, 0}), "w", "|6|0|"));
    service.keep(repeating(timerOn({2025, 1, 1}, 2, "Bins", {7, 30}), "m", "|1|15|", march(15)));
    service.keep(repeating(timerOn(march(20), 3, "Never", {7, 30}), "w", "|4|", march(18)));
    show();
    EXPECT_THAT(entries({2025, 2, 24}), ElementsAre("(07:30 Bins)"));
    EXPECT_THAT(entries(march(5)), ElementsAre("(07:30 Bins)"));
    EXPECT_THAT(entries(march(14)), ElementsAre("(09:00 Weekend m...>)", "(07:30 Bins)"));
    EXPECT_THAT(entries(march(15)), ElementsAre("09:00 Weekend m...", "07:30 Bins"));
    EXPECT_THAT(entries(march(20)), ElementsAre("(09:00 Weekend m...)"));
    EXPECT_THAT(entries({2025, 4, 6}), ElementsAre("09:00 Weekend m..."));
}

TEST_F(Calendar, OnlyDaysFromTodayOnAreHandedOverWithAllTheirTimers)
{
    for (int ID = 1; ID <= 9; ++ID)
        service.keep(timerOn(march(12), ID, "x", {8, 0}));
    QStringList chosen;
    calendar.f_onPress = [&](QDate day, const CalendarTimers& timers, double maxID) {
        chosen << QString("%1 %2 %3").arg(day.toString("d.M")).arg(timers.size()).arg(maxID);
    };
    show();
    EXPECT_EQ(entries(march(12)).size(), 4);
    EXPECT_EQ(cell(march(11)).etat, State::inactif);
    EXPECT_EQ(cell(march(13)).etat, State::actif);
    for (const QDate day : {march(11), march(12), march(12), march(13), QDate(2025, 4, 2)})
        driver.tap(cell(day));
    EXPECT_THAT(chosen, ElementsAre("12.3 9 9", "13.3 0 9", "2.4 0 9"));
    EXPECT_FALSE(cell(march(13)).select);

    driver.advance(14 * 3600'000);
    show();
    EXPECT_EQ(cell(march(13)).etat, State::today);

    Clock::setVirtualNow(Dates::midnight({2025, 4, 1}));
    calendar.createGrille();
    EXPECT_TRUE(driver.shows("April 2025"));
}

TEST(CalendarDay, TheNumberOfADayThatCannotBeChosenShowsOnlyItsPaleTint)
{
    const ColourTheme& theme = codeCouleur;
    // The greys are grey enough to be judged by their green alone.
    const auto over = [](int ground, Rgb colour, double alpha) {
        return roundToInt(ground + (qGreen(colour) - ground) * alpha);
    };
    const int face = over(255, theme.gris_1, 0.5);
    Driver driver;
    driver.place<Shape>({}, QRectF(0, 0, 1024, 768), Rgb{0xFFFFFF});
    const auto& coming = driver.place<myAffDay>({100, 100}, march(8), true, false);
    const auto& past = driver.place<myAffDay>({100, 300}, march(8), false, false);

    const QImage picture = driver.picture();
    const auto darkestOfNumber = [&](const Node& day) {
        int darkest = 255;
        for (int x = 11; x < 40; ++x) {
            for (int y = 2; y < 19; ++y) {
                const QPoint at = driver.screen().view().map(day.toScreen({x + 0.5, y + 0.5})).toPoint();
                darkest = std::min(darkest, qGreen(picture.pixel(at)));
            }
        }
        return darkest;
    };
    EXPECT_NEAR(darkestOfNumber(coming), qGreen(theme.gris_5), 1);
    EXPECT_NEAR(darkestOfNumber(past), over(face, theme.gris_3, 0.5), 1);
}

TEST_F(Calendar, PagingStopsAtTheCurrentMonthAndALateAnswerIsDropped)
{
    service.keep(timerOn(march(31), 1, "Once", {8, 0}));
    box.http().setFault(Service::rangePath, {box::HttpFault::Late, 300});
    show();
    driver.tap("<<");
    EXPECT_TRUE(driver.shows("March 2025"));
    driver.tap(">>");
    driver.advance(500);
    EXPECT_THAT(entries(march(31)), ElementsAre("08:00 Once>"));

    box.http().setFault(Service::rangePath, {box::HttpFault::Garbage});
    show({2025, 12, 1});
    driver.tap(">>");
    EXPECT_EQ(calendar.maxID, 1);
    Globals.setLang("fr");
    EXPECT_TRUE(driver.shows("Janvier 2026") && driver.shows("Dimanche"));
    driver.tap("Aujourd'hui");
    EXPECT_TRUE(driver.shows("Mars 2025"));
}

class DayEditor : public Calendar {
protected:
    DayEditor()
    {
        editor.setY(384);
        calendar.f_onPress = [this](QDate day, const CalendarTimers& timers, double maxID) {
            editor.initCmd(day, timers, maxID);
        };
        editor.cmd_f_close = [this](bool) { calendar.createGrille(); };
        service.keep(timerOn(march(14), 4, "Late", {20, 0}));
        service.keep(timerOn(march(14), 7, "Early", {19, 30}));
        open(14);
    }

    void open(int day)
    {
        if (editor.shown())
            driver.tap("Cancel");
        show();
        driver.tap(cell(march(day)));
    }

    QStringList rows() { return driver.texts(&driver.find("list")); }

    myCmdTimer& editor = driver.screen().root().add<myCmdTimer>(1024, 608);
};

TEST_F(DayEditor, RowsKeepTheOrderOfTimeAndConfigWaitsForTheSave)
{
    EXPECT_TRUE(driver.shows("Friday") && driver.shows("14. March 2025"));
    EXPECT_THAT(rows(), ElementsAre("19:30  Early", "20:00  Late"));
    EXPECT_FALSE(offers("Config"));
    driver.tap("19:30  Early");
    EXPECT_TRUE(offers("Config"));
    EXPECT_EQ(Globals.ID_Fonction, "7");

    tap("mcHours");
    tap("time.mcBtnUp");
    driver.tap("New");
    EXPECT_THAT(rows(), ElementsAre("00:00  ", "20:00  Late", "20:30  Early"));
    EXPECT_TRUE(driver.all<myLineTimer>().back()->select);
    EXPECT_TRUE(saveButton().mcFocus.visible());
    EXPECT_FALSE(offers("Config"));

    driver.tap("Save");
    EXPECT_EQ(service.timers[7]["time"], "1230");
    EXPECT_THAT(lastBody(Service::saveDayPath).toStdString(),
                testing::StartsWith("<xml><time>1741906800000</time><delete/><timer><ID>8</ID><t_name/>"
                                    "<hours>0</hours><minutes>0</minutes><time>0</time><type>u</type><mode>p|a|v</mode>"
                                    "<from>1741906800000</from><to>1741906800000</to><activ>true</activ></timer>"));
    EXPECT_TRUE(driver.all<myLineTimer>().back()->select && offers("Config"));
    EXPECT_FALSE(saveButton().select || saveButton().mcFocus.visible());

    driver.tap("20:30  Early");
    EXPECT_FALSE(offers("Config") || driver.shows("Name :"));
}

TEST_F(DayEditor, ClearRemovesTheSelectedTimerAndNoOther)
{
    driver.tap("20:00  Late");
    open(14);
    driver.tap("Clear");
    driver.tap("New");
    for (const char* row : {"00:00  ", "19:30  Early"}) {
        driver.tap(row);
        driver.tap("Clear");
        driver.tap("Clear");
    }
    driver.tap("Save");
    EXPECT_THAT(lastBody(Service::saveDayPath).toStdString(), HasSubstr("<delete>8,7</delete>"));
    EXPECT_THAT(rows(), ElementsAre("20:00  Late"));

    driver.tap("20:00  Late");
    box.http().serve(Service::saveDayPath, box::Reply::xml("<xml><integer attr='maxID' value='8'/></xml>"));
    driver.tap("Save");
    EXPECT_THAT(lastBody(Service::saveDayPath).toStdString(), HasSubstr("<delete/>"));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(offers("Config") || driver.shows("Name :"));
    driver.tap("Clear");
    driver.tap("Save");
    EXPECT_THAT(lastBody(Service::saveDayPath).toStdString(), HasSubstr("<delete/>"));
}

TEST_F(DayEditor, UnknownKeysGoBackAndTheBodyIsAlwaysWellFormed)
{
    box.http().serve(Service::rangePath, box::Reply::xml(R"(<xml><object attr="timer"><object attr="elem_0">
        <integer attr="ID" value="3"/><string attr="t_name" value="Tom &amp; &lt;Zoé&gt;"/>
        <string attr="type" value="w"/><integer attr="from" value="-1e300"/><integer attr="hours" value="x"/>
        <string attr="a&gt;&lt;b" value="1"/><array attr="zones" value="1,2"/>
        <object attr="sun"><boolean attr="dusk" value="1"/></object></object></object></xml>)"));
    open(14);
    driver.tap(driver.first<myLineTimer>());
    driver.tap("Save");
    EXPECT_THAT(lastBody(Service::saveDayPath).toStdString(),
                HasSubstr("<hours>NaN</hours><zones>1,2</zones><sun><dusk>true</dusk></sun></timer>"));
    EXPECT_EQ(service.timers[3]["t_name"], "Tom & <Zoé>");
}

TEST_F(DayEditor, AFailedSaveKeepsTheWork)
{
    driver.tap("19:30  Early");
    driver.tap("Clear");
    for (const box::Reply& answer : badAnswers()) {
        SCOPED_TRACE(answer.body.toStdString());
        box.http().serve(Service::saveDayPath, answer);
        box.clearRecord();
        driver.tap("Save");
        ASSERT_EQ(box.requests().size(), 1);
        EXPECT_THAT(lastBody(Service::saveDayPath).toStdString(), HasSubstr("<delete>7</delete>"));
        EXPECT_THAT(rows(), ElementsAre("20:00  Late"));
        EXPECT_TRUE(saveButton().select && saveButton().mcFocus.visible());
    }
}

TEST_F(DayEditor, ASlowAnswerTakesNeitherLaterEditsNorAnotherDay)
{
    box.http().setFault(Service::saveDayPath, {box::HttpFault::Late, 2000});
    driver.tap("Save");
    driver.tap("New");
    driver.advance(2000);
    EXPECT_EQ(rows().size(), 3);
    EXPECT_TRUE(!saveButton().select && saveButton().mcFocus.visible());

    driver.tap("Save");
    open(15);
    driver.advance(2000);
    EXPECT_EQ(service.timers.size(), 3);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(saveButton().select);
}

TEST_F(DayEditor, ANewTimerNeverOverwritesOneThatTheCalendarHasNotHeardOf)
{
    box.http().setFault(Service::rangePath, {box::HttpFault::Silence});
    for (const int day : {15, 16}) {
        open(day);
        driver.tap("New");
        driver.tap("Save");
    }
    EXPECT_EQ(service.timers.size(), 4);
}

TEST_F(DayEditor, ASlowAnswerLeavesTheSceneEditorOpen)
{
    box.http().setFault(Service::saveDayPath, {box::HttpFault::Silence});
    driver.tap("19:30  Early");
    driver.tap("Save");
    driver.tap("Config");
    answerHeldRequests();
    EXPECT_TRUE(offers("Play"));
}

TEST_F(DayEditor, NothingIsAddedWithoutAKnownIdentifierOrToAPastDay)
{
    editor.initCmd(march(14), {}, NaN);
    driver.tap("New");
    EXPECT_TRUE(rows().isEmpty());

    editor.initCmd(march(11), {std::make_shared<CalendarTimer>(CalendarTimer::fresh(1, march(11)))}, 1);
    driver.tap("00:00  ");
    EXPECT_TRUE(offers("Config"));
    EXPECT_FALSE(offers("New") || offers("Clear") || offers("Save"));
}

TEST_F(DayEditor, ALongListScrollsAndNewLeavesItWhereItIs)
{
    for (int ID = 10; ID < 22; ++ID)
        service.keep(timerOn(march(20), ID, "", {ID, 0}));
    open(20);
    const QPointF row = Driver::centreOf(driver.text("16:00  "));
    driver.drag(row, row - QPointF(0, 250), 600);
    EXPECT_EQ(driver.find("list.rows").y(), 366 - (12 * 40 + 27));
    EXPECT_FALSE(driver.shows("Name :"));
    driver.tap("21:00  ");
    EXPECT_EQ(Globals.ID_Fonction, "21");
    driver.tap("New");
    EXPECT_EQ(driver.find("list.rows").y(), 366 - (12 * 40 + 27));
}

} // namespace
} // namespace lumo
