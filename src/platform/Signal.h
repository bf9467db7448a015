#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace lumo {

/// Keeps a listener registered for as long as it lives. Moving it hands the registration over.
class [[nodiscard]] Subscription {
public:
    struct Entry {
        bool active = true;
    };

    Subscription() = default;
    explicit Subscription(std::shared_ptr<Entry> entry) : entry_(std::move(entry)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            reset();
            entry_ = std::move(other.entry_);
        }
        return *this;
    }
    ~Subscription() { reset(); }

    void reset()
    {
        if (entry_)
            entry_->active = false;
        entry_.reset();
    }

    /// Lets a one-time listener outlive its subscriber. It must not refer to anything that dies first.
    void detach() { entry_.reset(); }

    bool active() const { return entry_ && entry_->active; }

private:
    std::shared_ptr<Entry> entry_;
};

/// Calls its listeners in the order in which they subscribed. A listener that is added during a call waits for the
/// next one; one that is dropped during a call is not reached any more.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Subscription subscribe(Listener listener) { return add(std::move(listener), false); }
    Subscription subscribeOnce(Listener listener) { return add(std::move(listener), true); }

    void operator()(Args... args)
    {
        prune();
        for (const auto entries = entries_; const auto& entry : entries) {
            if (!entry->active)
                continue;
            entry->active = !entry->once;
            entry->listener(args...);
        }
    }

    bool empty()
    {
        prune();
        return entries_.empty();
    }

private:
    struct Entry : Subscription::Entry {
        Listener listener;
        bool once = false;
    };

    Subscription add(Listener listener, bool once)
    {
        prune();
        entries_.push_back(std::make_shared<Entry>(Entry{{}, std::move(listener), once}));
        return Subscription(entries_.back());
    }

    void prune()
    {
        std::erase_if(entries_, [](const auto& entry) { return !entry->active; });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

} // namespace lumo
