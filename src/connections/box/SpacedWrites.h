#pragma once

#include "connections/box/WriteItem.h"
#include "platform/Clock.h"

#include <deque>
#include <list>
#include <optional>

namespace lumo {

/// Lets the items of writes leave one by one, so that they do not flood the bus. Writes run side by side.
class SpacedWrites {
public:
    using Send = std::function<void(const WriteItem&)>;

    explicit SpacedWrites(Send send) : send_(std::move(send)) {}

    /// Item k leaves k times `spacingMs` from now, the first at once. What earlier writes have not yet sent to the same
    /// addresses is overtaken and never leaves.
    void start(const WriteItems& items, int spacingMs);

private:
    struct Write {
        /// One for each tick to come; an overtaken item leaves its place empty, so that the others keep their time.
        std::deque<std::optional<WriteItem>> unsent;
        std::optional<Timer> Timer_send;
    };

    void cancel(const QString& adr);
    void sendNext(std::list<Write>::iterator write);

    Send send_;
    std::list<Write> writes_;
};

} // namespace lumo
