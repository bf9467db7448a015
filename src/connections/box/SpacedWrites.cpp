#include "connections/box/SpacedWrites.h"

namespace lumo {

void SpacedWrites::start(const WriteItems& items, int spacingMs)
{
    if (items.empty())
        return;
    for (const WriteItem& item : items)
        cancel(item.adr);

    const auto write = writes_.emplace(writes_.end());
    write->unsent.assign(items.begin(), items.end());
    write->Timer_send.emplace(spacingMs, [this, write] { sendNext(write); }).start();
    sendNext(write);
}

void SpacedWrites::cancel(const QString& adr)
{
    for (Write& write : writes_) {
        for (std::optional<WriteItem>& item : write.unsent) {
            if (item && item->adr == adr)
                item.reset();
        }
    }
}

void SpacedWrites::sendNext(std::list<Write>::iterator write)
{
    const std::optional<WriteItem> item = write->unsent.front();
    write->unsent.pop_front();
    if (write->unsent.empty())
        writes_.erase(write);
    if (item)
        send_(*item);
}

} // namespace lumo
