/*
 * Runs named benchmark cases and prints their figures. Case objects put their functions into one
 * shared map; main checks the requested names against it, then either runs a single case in this
 * process or starts this program again once per name. Inside a case, time, median and the memory
 * readers produce values, and report prints each as a line on stdout. The exit code is 2 for an
 * unknown name, and 1 for a failed child or an exception.
 */
#include "bench/Bench.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "support/Headless.h"

#include <QFile>
#include <QProcess>

#include <cstdio>

namespace lumo::Bench {
namespace {

auto& cases()
{
    // A local static is built on first use, so a Case constructed during static initialisation in
    // another translation unit finds the map ready.
    static std::map<QString, std::function<void()>> all;
    return all;
}

double kernelFigureMiB(const QString& label)
{
    QFile rollup("/proc/self/smaps_rollup");
    rollup.open(QIODevice::ReadOnly);
    // Simplifying turns line breaks and padding into single spaces, so the word after the label is
    // its figure in kB: "Pss: 2048 kB" gives 2. A file that cannot be read has no label and gives
    // NaN.
    const QStringList words = QString(rollup.readAll()).simplified().split(u' ');
    return words.contains(label) ? toNumber(words.at(words.indexOf(label) + 1)) / 1024 : NaN;
}

} // namespace

Case::Case(const char* name, std::function<void()> run)
{
    // The first case of a name wins; emplace ignores a later duplicate.
    cases().emplace(name, std::move(run));
}

void report(const char* name, double value)
{
    std::printf("%s %s\n", name, qPrintable(numberText(roundHalfUp(value * 100) / 100)));
    std::fflush(stdout);
}

double time(const std::function<void()>& work)
{
    const double start = Clock::stopwatch();
    work();
    return Clock::stopwatch() - start;
}

double median(int runs, const std::function<double()>& measure)
{
    std::vector<double> samples(runs);
    std::ranges::generate(samples, measure);
    return percentile(std::move(samples), 50);
}

double percentile(std::vector<double> samples, double percent)
{
    if (samples.empty())
        return NaN;
    std::ranges::sort(samples);
    // Takes the nearest sample without interpolating: of 11 samples, 90 percent is index 10 * 90 /
    // 100 = 9. The percentage has to lie within 0 to 100.
    return samples[roundToInt(double(samples.size() - 1) * percent / 100)];
}

double memoryMiB()
{
    return kernelFigureMiB("Anonymous:");
}

double proportionalMemoryMiB()
{
    return kernelFigureMiB("Pss:");
}

} // namespace lumo::Bench

int main(int argc, char** argv)
try {
    using namespace lumo;
    const Headless application(argc, argv);

    QStringList known;
    for (const auto& entry : Bench::cases())
        known << entry.first;
    const QStringList wanted = argc > 1 ? QCoreApplication::arguments().mid(1) : known;
    if (!std::ranges::all_of(wanted, [&](const QString& name) { return known.contains(name); })) {
        std::fprintf(stderr, "usage: lumo5-bench [CASE...]\ncases: %s\n", qPrintable(known.join(u' ')));
        return 2;
    }
    // This also ends the recursion, as a child process is given exactly one name.
    if (wanted.size() == 1) {
        Bench::cases().at(wanted.first())();
        return 0;
    }
    // A process for each, so that no case inherits the memory or the warm caches of another.
    const auto fails = [](const QString& name) {
        return QProcess::execute(QCoreApplication::applicationFilePath(), {name}) != 0;
    };
    // Counting, unlike a search for the first failure, runs the remaining cases even after one has
    // failed.
    return std::ranges::count_if(wanted, fails) == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
