#pragma once

#include <concepts>
#include <functional>

namespace lumo {

/// How a child reports to its owner: an operation that does nothing until the owner fills it.
/// The handler may refill or destroy its own slot while it runs.
template <class... Args>
class CallbackSlot {
public:
    CallbackSlot() = default;

    template <std::invocable<Args...> Handler>
    CallbackSlot(Handler handler) : handler_(std::move(handler))
    {
    }

    void operator()(Args... args) const
    {
        if (const auto handler = handler_)
            handler(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return static_cast<bool>(handler_); }

private:
    std::function<void(Args...)> handler_;
};

} // namespace lumo
