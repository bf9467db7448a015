/*
 * Tests the date picker in two ways: by tapping and typing in the picker itself, and by giving
 * texts straight to readTypedWindow. The fixture collects what f_OK delivers, a date, the period
 * around it and the window within that period, so a test can tell an answer from a cancelled
 * choice. A period ends with the first moment that no longer belongs to it, while the text field
 * shows the last second that does.
 */
#include "GraphSamples.h"
#include "monitoring/graph/picker/TypedWindow.h"
#include "monitoring/graph/picker/myCalendar_Big.h"
#include "shell/services/Globals.h"
#include "shell/services/codeCouleur.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

using namespace testing;

/// Today is Wednesday 12 March 2025.
struct DatePicker : Test, Driver {
    DatePicker()
    {
        picker.f_OK = [this](qint64 date, TimeSpan period, TimeSpan window) {
            answers.emplace_back(date, period, window);
        };
    }

    void open(RangeType type)
    {
        const GraphRange range(type, {2025, 3, 12});
        picker.init(Clock::now(), range, range, type, false);
    }

    // The picker holds a whole year, so the day of the year is the index. The year itself is not
    // checked: the picker must already be turned to it, or the cell found belongs to another date.
    myAffDate2& cell(QDate day) { return *all<myAffDate2>().at(day.dayOfYear() - 1); }
    TextInput& field() { return first<TextInput>(); }

    myCalendar_Big& picker = place<myCalendar_Big>({});
    std::vector<std::tuple<qint64, TimeSpan, TimeSpan>> answers;
};

TEST_F(DatePicker, ATappedDayBringsItsPeriod)
{
    // On Sunday 27 October 2024 Central European clocks go back. The day is therefore 25 hours
    // long, and the week, 168 hours from Monday 00:00, ends at 23:00 on Sunday.
    const std::pair<RangeType, TimeSpan> cases[] = {
        {RangeType::day, between("2024-10-27 00:00", "2024-10-28 00:00")},
        {RangeType::week, between("2024-10-21 00:00", "2024-10-27 23:00")},
        {RangeType::month, between("2024-10-01 00:00", "2024-11-01 00:00")},
        {RangeType::year, between("2024-01-01 00:00", "2025-01-01 00:00")},
    };
    for (const auto& [type, period] : cases) {
        open(type);
        tap("<<");
        tap(cell({2024, 10, 27}));
        tap("OK");
        // Emptying the answers here lets each round see its own alone. Nothing was typed, so the
        // window equals the period.
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(FieldsAre(when("2024-10-27 00:00"), period, period)));
        EXPECT_FALSE(picker.shown());
    }
}

TEST_F(DatePicker, DaysAfterTodayCannotBePicked)
{
    open(RangeType::week);
    // March 2025 begins on a Saturday, so the 12th lies in the month's third row, two rows of 30
    // below the first.
    EXPECT_EQ(cell({2025, 3, 12}).position(), QPointF(640 - 30, 70 + 40 + 2 * 30));
    // The 17th is after today, so the tap changes nothing and the week of 10 March stays, even
    // though that week itself runs past today.
    tap(cell({2025, 3, 17}));
    EXPECT_EQ(field().text(), "10.3.2025 00:00:00 - 16.3.2025 23:59:59");

    const auto ink = [this](int day) { return cell({2025, 3, day}).part("mcDate")->tint().value(); };
    // The 9th lies before the chosen week, the 10th within it, and the 12th is today. The 13th
    // belongs to the week too but comes after today, and that decides its colour.
    EXPECT_THAT((std::array{ink(9), ink(10), ink(12), ink(13)}),
                ElementsAre(codeCouleur.gris_5, codeCouleur.c_base, codeCouleur.c_blanc, codeCouleur.gris_3));
}

TEST_F(DatePicker, ItOpensInTheLanguageOfTheMoment)
{
    // The fixture has built the picker by now, so the month names have to be looked up on opening.
    Globals.setLang("de");
    open(RangeType::day);
    EXPECT_TRUE(shows("Oktober") && !shows("October"));
}

TEST_F(DatePicker, TypingCountsWhenEditIsSwitchedOffAndNotOtherwise)
{
    open(RangeType::day);
    const auto typeEnd = [this](const QString& end) {
        tap("Edit");
        // Eight is the length of a time such as 23:59:59. It fits again after each switch-off,
        // since a refused text is replaced by the old one and 8:0:0 is written out as 08:00:00.
        for (int i = 0; i < 8; ++i)
            key(Qt::Key_Backspace);
        type(end);
    };
    typeEnd("noon");
    tap("Edit");
    EXPECT_EQ(field().text(), "12.3.2025 00:00:00 - 23:59:59");
    typeEnd("8:0:0");
    tap("Edit");
    EXPECT_EQ(field().text(), "12.3.2025 00:00:00 - 08:00:00");

    typeEnd("9:0:0");
    // Changing the year ends the editing without reading the text, so 9:0:0 stays as typed.
    tap(">>");
    EXPECT_FALSE(around<myBtnCmd>(text("Edit")).select || field().focused());
    EXPECT_THAT(field().text().toStdString(), EndsWith("9:0:0"));
    tap("Cancel");
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(DatePicker, ATypedWindowIsCutToThePeriodOrRefused)
{
    const TimeSpan week = between("2017-03-06 00:00", "2017-03-13 00:00");
    // The typed last second counts as part of the window, so 17:30:00 becomes an end of 17:30:01.
    const TimeSpan office = between("2017-03-06 08:00", "2017-03-06 17:30:01");
    EXPECT_EQ(readTypedWindow("6.3.2017 08:00:00 - 17:30:00", week), office);
    EXPECT_EQ(readTypedWindow("6.3.2017 08:00:00 - 6.3.2017 17:30:00", week), office);
    // Two words too many are ignored. A single one makes up the five words of the form with two
    // dates and is refused further down.
    EXPECT_EQ(readTypedWindow("6.3.2017 08:00:00 - 17:30:00 x y", week), office);
    // Both ends lie outside the week and are cut to it, which leaves the whole week.
    EXPECT_EQ(readTypedWindow("28.2.2017 08:00:00 - 31.12.2017 08:00:00", week), week);

    const TimeSpan leapYear = between("2016-01-01 00:00", "2017-01-01 00:00");
    const TimeSpan year = between("2017-01-01 00:00", "2018-01-01 00:00");
    EXPECT_EQ(readTypedWindow("29.2.2016 08:00:00 - 17:30:00", leapYear),
              between("2016-02-29 08:00", "2016-02-29 17:30:01"));
    // One second after 23:59:59 on 31 December is exactly the end of the year's period.
    EXPECT_EQ(readTypedWindow("30.4.2017 08:00:00 - 31.12.2017 23:59:59", year),
              between("2017-04-30 08:00", "2018-01-01 00:00"));
    // Days that do not exist are refused and not moved to a neighbouring date: month 0, 31 April,
    // 29 February outside a leap year, 32 December.
    for (const char* text : {"6.0.2017 08:00:00 - 17:30:00", "31.4.2017 08:00:00 - 17:30:00",
                             "29.2.2017 08:00:00 - 17:30:00", "1.12.2017 08:00:00 - 32.12.2017 08:00:00"})
        EXPECT_EQ(readTypedWindow(text, year), std::nullopt) << text;
    const TimeSpan newYear = between("2018-12-31 00:00", "2019-01-07 00:00");
    EXPECT_EQ(readTypedWindow("31.12.2018 08:00:00 - 31.12.2018 09:00:00", newYear),
              between("2018-12-31 08:00", "2018-12-31 09:00:01"));
    for (const char* text : {"31.12.2018 08:00:00 - 2.1.2019 08:00:00", "1.1.2019 08:00:00 - 2.1.2019 08:00:00"})
        EXPECT_EQ(readTypedWindow(text, newYear), std::nullopt) << text;

    // Equal times are refused, and so is a window that merely touches the week: 5 March 23:59:59
    // ends where the week starts, and 13 March 00:00:00 starts where it ends. The hour 4294967304
    // is 2^32 + 8 and would pass for 8 if it were cut to 32 bits.
    for (const char* text :
         {"", "6.3.2017 08:00:00-17:30:00", "6.3.2017 08:00:00 - 17:30:00 x", "6.3.2017 08:00 - 17:30",
          "6.3.2017 08:00:00 - 08:00:00", "6.3.2017 08:00:00 - 24:00:00", "6.3.2017 08::00 - 17:30:00",
          "29.2.2017 08:00:00 - 7.3.2017 08:00:00", "6.3.2017 08:00:00 - 1.13.2017 08:00:00",
          "6.3.2017 08:00:00 - 6.3.2018 08:00:00", "6.3.2017 4294967304:00:00 - 17:30:00",
          "5.3.2017 08:00:00 - 23:59:59", "13.3.2017 00:00:00 - 17:30:00"})
        EXPECT_EQ(readTypedWindow(text, week), std::nullopt) << text;
}

} // namespace
} // namespace lumo
