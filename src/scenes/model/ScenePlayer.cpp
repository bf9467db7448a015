/*
 * Plays a scene by turning delays into ticks of 100 ms and sending the commands that fall due on
 * each. `start` fixes the unit and the length, then runs tick 0 itself; the clock drives the later
 * ticks through `execute`.
 */
#include "scenes/model/ScenePlayer.h"

#include "connections/myConnections.h"
#include "shell/services/Globals.h"

#include <algorithm>

namespace lumo {
namespace {

double delayInTicks(const SceneElement& step, DelayUnit unit)
{
    return toMilliseconds(step.delay, unit) / ScenePlayer::tickMs;
}

} // namespace

ScenePlayer::ScenePlayer(const SceneModel& scene) : scene_(scene), project_(Globals.prj_id) {}

double ScenePlayer::runLength(DelayUnit unit) const
{
    double length = 0;
    // `fmax` ignores NaN, so a step that is never sent does not lengthen the run.
    for (const SceneElement& step : scene_.steps)
        length = std::fmax(length, delayInTicks(step, unit));
    return length;
}

void ScenePlayer::start(DelayUnit unit)
{
    unit_ = unit;
    length_ = runLength(unit);
    clock_.restart();
    execute(0);
}

void ScenePlayer::execute(int tick)
{
    // In another project the same addresses belong to another house.
    const bool elsewhere = Globals.prj_id != project_;
    const bool last = elsewhere || tick >= length_;
    // The clock stops before the callbacks, so that `running()` is already false during the last
    // `onTick`.
    if (last)
        stop();
    onTick(tick, elsewhere ? std::nullopt : sendStepsOf(tick));
    if (last)
        onComplete();
}

std::optional<int> ScenePlayer::sendStepsOf(int tick) const
{
    std::optional<int> lastRow;
    for (const SceneElement& step : scene_.steps) {
        const double due = delayInTicks(step, unit_);
        // A delay of 250 ms is 2.5 ticks and goes out at tick 3, as 2 < 2.5 <= 3. Tick 0 also
        // takes negative delays; NaN fails the first comparison.
        if (due <= tick && (tick == 0 || due > tick - 1)) {
            for (const QString& command : step.cmd.split('|'))
                myConnections.sendSceneString(step.interface, command);
            lastRow = std::max(lastRow.value_or(0), step.n.value_or(0));
        }
    }
    return lastRow;
}

QString playTimeText(int tick)
{
    return QString("%1.%2").arg(tick / 10).arg(tick % 10);
}

} // namespace lumo
