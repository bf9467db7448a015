/*
 * Drives timers with a virtual time that the tests push forward through the Sandbox, and once with
 * the real clock and a Qt event loop. Checked are the order and times of the ticks, and that
 * neither a changed date nor a destroyed timer upsets them.
 */
#include "platform/Clock.h"

#include "support/Sandbox.h"

#include <QEventLoop>

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::ElementsAre;

TEST(Clock, TimersFireInOrderAtTheirOwnTime)
{
    Sandbox world;
    const qint64 start = Clock::now();
    std::vector<std::pair<char, qint64>> fired;
    Timer beat(200, [&] { fired.emplace_back('b', Clock::now() - start); });
    Timer once(
        400, [&] { fired.emplace_back('o', Clock::now() - start); }, Timer::Once);
    beat.start();
    once.start();

    world.advance(300);
    // Starting a running timer changes nothing, so the beat of 200 still comes at 400. The restart
    // at 500 does begin anew: the next tick falls at 700, the one after would be at 900, and the
    // test ends at 899 with a count of 1.
    beat.start();
    world.advance(200);
    beat.restart();
    world.advance(399);

    using testing::Pair;
    EXPECT_THAT(fired, ElementsAre(Pair('b', 200), Pair('o', 400), Pair('b', 400), Pair('b', 700)));
    EXPECT_FALSE(once.running());
    EXPECT_EQ(beat.currentCount(), 1);
}

TEST(Clock, SettingTheDateMovesNoTimer)
{
    Sandbox world;
    int ticks = 0;
    Timer timer(1000, [&] { ++ticks; });
    timer.start();

    // The date leaps a day ahead and then back to 0, yet the timer fires after exactly 1000 ms of
    // advancing.
    Clock::setVirtualNow(Clock::now() + 86'400'000);
    world.advance(999);
    EXPECT_EQ(ticks, 0);
    Clock::setVirtualNow(0);
    world.advance(1);
    EXPECT_EQ(ticks, 1);
}

TEST(Clock, ATickMayDestroyItsOwnTimer)
{
    Sandbox world;
    int ticks = 0;
    std::unique_ptr<Timer> timer;
    timer = std::make_unique<Timer>(10, [&] {
        // This destroys the Timer while its own callback is running, and the callback still counts
        // afterwards.
        timer.reset();
        ++ticks;
    });
    timer->start();
    world.advance(100);
    EXPECT_EQ(ticks, 1);
}

TEST(Clock, TheRealClockDrivesTimersFromTheEventLoop)
{
    Clock::useReal();
    QEventLoop loop;
    int ticks = 0;
    const qint64 start = Clock::ticks();
    Timer timer(2, [&] {
        if (++ticks == 3)
            loop.quit();
    });
    timer.start();
    loop.exec();
    // Three ticks of 2 ms cannot take less than 6 ms.
    EXPECT_GE(Clock::ticks() - start, 6);
}

} // namespace
} // namespace lumo
