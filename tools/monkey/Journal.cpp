#include "monkey/Journal.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>

// A sanitizer's report ends in an abort, which the journal hears of.
extern "C" const char* __asan_default_options()
{
    return "abort_on_error=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "abort_on_error=1:print_stacktrace=1";
}

namespace lumo::monkey {
namespace {

constexpr size_t keptLines = 60;
/// Real seconds. A step that takes longer hangs.
constexpr unsigned longestStep = 120;

const Journal* current = nullptr;

void print(std::string_view text)
{
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, text.data(), text.size());
}

void die(int signal)
{
    print(signal == SIGALRM ? "FAILED: the app hangs\n" : "FAILED: the app has crashed\n");
    if (current)
        current->printLastLines();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

Journal::Journal(bool echo) : echo_(echo)
{
    current = this;
    for (const int signal : {SIGABRT, SIGALRM, SIGBUS, SIGFPE, SIGILL, SIGSEGV}) {
        // One that a sanitizer handles stays with it: its report says more.
        if (struct sigaction present; sigaction(signal, nullptr, &present) == 0 && present.sa_handler == SIG_DFL)
            std::signal(signal, die);
    }
    alarm(longestStep);
}

Journal::~Journal()
{
    alarm(0);
    current = nullptr;
}

void Journal::beginStep()
{
    ++steps_;
    alarm(longestStep);
}

void Journal::write(const QString& line)
{
    if (lastLines_.size() == keptLines)
        lastLines_.pop_front();
    const std::string& entry = lastLines_.emplace_back(std::to_string(steps_) + ": " + line.toStdString() + '\n');
    digest_.addData(QByteArrayView(entry));
    if (echo_)
        std::fputs(entry.c_str(), stdout);
}

void Journal::printLastLines() const
{
    print("The last steps:\n");
    for (const std::string& line : lastLines_)
        print(line);
}

} // namespace lumo::monkey
