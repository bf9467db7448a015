/*
 * Checks where a local day begins across clock changes and which days fill the grid of a calendar
 * month.
 */
#include "shell/services/Dates.h"

#include "support/Headless.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

TEST(Dates, ADayBeginsAtItsFirstMomentWhereverTheClocksChange)
{
    // The last column is the expected moment in UTC. On 15 October 2017 the day in Sao Paulo
    // begins at 01:00, which at two hours behind UTC is 03:00.
    const std::tuple<const char*, QDate, const char*> cases[] = {
        {"Europe/Zurich", {2025, 3, 30}, "2025-03-29T23:00:00Z"},
        {"Europe/Zurich", {2025, 3, 31}, "2025-03-30T22:00:00Z"},
        {"America/Sao_Paulo", {2017, 10, 15}, "2017-10-15T03:00:00Z"}, // 00:00 is skipped
        {"America/Sao_Paulo", {2018, 2, 18}, "2018-02-18T03:00:00Z"},  // 00:00 falls back to 23:00
        {"America/Havana", {2023, 11, 5}, "2023-11-05T04:00:00Z"},     // 00:00 comes twice
    };
    for (const auto& [zone, day, expected] : cases) {
        const ScopedTimeZone local(zone);
        EXPECT_EQ(Dates::midnight(day), QDateTime::fromString(expected, Qt::ISODate).toMSecsSinceEpoch()) << expected;
        // A start found too late would leave the millisecond before it in the same day.
        EXPECT_EQ(Dates::dayOf(Dates::midnight(day) - 1), day.addDays(-1)) << expected;
    }
}

TEST(Dates, AMonthGridHoldsWholeWeeksFromMonday)
{
    // June 2025 begins on a Sunday, so its grid runs from 26 May to 6 July: six weeks.
    const std::tuple<QDate, QDate, size_t> cases[] = {
        {{2021, 2, 14}, {2021, 2, 1}, 28},
        {{2024, 3, 31}, {2024, 2, 26}, 35},
        {{2025, 6, 1}, {2025, 5, 26}, 42},
    };
    for (const auto& [day, first, size] : cases) {
        EXPECT_EQ(Dates::monthGrid(day).front(), first);
        EXPECT_EQ(Dates::monthGrid(day).size(), size);
    }
}

} // namespace
} // namespace lumo
