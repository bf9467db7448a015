#pragma once

#include "platform/CallbackSlot.h"
#include "platform/Clock.h"
#include "scenes/model/DelayUnit.h"
#include "scenes/model/SceneModel.h"

namespace lumo {

/// Sends the steps of a scene, each at the first tick at or after its delay. Every tick reads the scene as it then is;
/// the length of a run and the unit of its delays are fixed at its start.
class ScenePlayer {
public:
    static constexpr int tickMs = 100;

    explicit ScenePlayer(const SceneModel& scene);

    /// With the last row among the steps that the tick has sent, if it has sent any.
    CallbackSlot<int, std::optional<int>> onTick;
    CallbackSlot<> onComplete;

    /// In ticks.
    double runLength(DelayUnit unit) const;
    /// Tick 0 is executed at once.
    void start(DelayUnit unit);
    void stop() { clock_.stop(); }
    bool running() const { return clock_.running(); }

private:
    void execute(int tick);
    std::optional<int> sendStepsOf(int tick) const;

    const SceneModel& scene_;
    qint64 project_;
    DelayUnit unit_ = DelayUnit::seconds;
    double length_ = 0;
    Timer clock_{tickMs, [this] { execute(clock_.currentCount()); }};
};

/// The time of a tick as it is shown: "0.0", "1.5".
QString playTimeText(int tick);

} // namespace lumo
