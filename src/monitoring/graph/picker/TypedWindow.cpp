/*
 * Cuts typed text into a start and an end, then each of these into numbers that must form a real
 * date and time. A failure in either stage gives nothing, so the picker can keep the window it
 * had.
 */
#include "monitoring/graph/picker/TypedWindow.h"

#include "platform/Numbers.h"
#include "shell/services/Dates.h"

#include <algorithm>

namespace lumo {
namespace {

/// What is missing or no whole number is -1, which makes no date and no time.
std::array<int, 3> threeNumbers(const QString& text, char separator)
{
    const QStringList pieces = text.split(separator);
    std::array numbers{-1, -1, -1};
    // Unless there are exactly three pieces, all stay at -1. The clamp keeps huge numbers from
    // overflowing the cast.
    for (int i = 0; i < 3 && pieces.size() == 3; ++i)
        numbers[i] = static_cast<int>(std::clamp<qint64>(wholeNumber(pieces[i]).value_or(-1), -1, 1'000'000));
    return numbers;
}

std::optional<qint64> readMoment(const QString& dateText, const QString& clockText, int onlyYear)
{
    const auto [day, month, year] = threeNumbers(dateText, '.');
    const auto [hours, minutes, seconds] = threeNumbers(clockText, ':');
    if (year != onlyYear || !QDate::isValid(year, month, day) || !QTime::isValid(hours, minutes, seconds))
        return {};
    return Dates::at({year, month, day}, {hours, minutes, seconds});
}

} // namespace

std::optional<TimeSpan> readTypedWindow(const QString& text, TimeSpan period)
{
    const QStringList halves = text.split(" - ");
    const QStringList first = halves.value(0).split(' ');
    const QStringList last = halves.value(1).split(' ');
    if (halves.size() != 2 || first.size() != 2)
        return {};

    const int year = Dates::dayOf(period.from).year();
    const auto start = readMoment(first[0], first[1], year);
    // An end without a date has only a clock in last[0], so the start's date is used.
    const auto end = last.size() == 2 ? readMoment(last[0], last[1], year) : readMoment(first[0], last[0], year);
    if (!start || !end || *start >= *end)
        return {};
    // Typed seconds count in full: 17:30:00 gives an end of 17:30:01, unless the period ends
    // sooner.
    const TimeSpan window{std::max(*start, period.from), std::min(*end + Dates::secondMs, period.to)};
    return window.length() > 0 ? std::optional(window) : std::nullopt;
}

} // namespace lumo
