#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace lumo {

/// Does one piece of work off the main thread and reports its result on it, as an event.
/// Destroying the job or starting it anew drops the result; `done` may do either.
class BackgroundJob {
public:
    BackgroundJob() = default;
    ~BackgroundJob() { cancel(); }
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    /// `work` may outlive the job, so it must own all that it touches.
    template <class Work, class Done>
    void start(Work work, Done done)
    {
        const auto result = std::make_shared<std::invoke_result_t<Work>>();
        run([work = std::move(work), result]() mutable { *result = work(); },
            [done = std::move(done), result] { done(std::move(*result)); });
    }

    void cancel();
    bool running() const { return static_cast<bool>(ticket_); }

private:
    void run(std::function<void()> work, std::function<void()> done);

    /// The worker only watches the ticket, so that `done` is never copied or destroyed on its thread.
    std::shared_ptr<BackgroundJob*> ticket_;
    std::function<void()> done_;
};

} // namespace lumo
