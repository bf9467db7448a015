/*
 * Runs the monkey from the command line: main() fixes what would make runs differ and reads the
 * arguments, and run() steps until the count is reached, the time is up or a step throws. The exit
 * code is 0 for a run that passed, 1 for one that failed, and 2 for wrong arguments or an
 * exception outside the steps. A failed run still prints its screens and its digest.
 */
#include "monkey/Monkey.h"
#include "support/Headless.h"

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <cstdio>

namespace lumo::monkey {
namespace {

// Takes 0 to 2147483647. Text, a negative number or anything larger throws, which main() turns
// into exit code 2.
int wholeNumber(const QString& text)
{
    bool valid = false;
    const int number = text.toInt(&valid);
    if (!valid || number < 0)
        throw DriverError(QString("\"%1\" is not a whole number").arg(text));
    return number;
}

void printScreens(const std::map<QString, int>& screens)
{
    QStringList reached;
    QStringList missed;
    for (const auto& [screen, times] : screens)
        (times > 0 ? reached : missed) << screen;
    std::printf("Reached: %s\n", qPrintable(reached.join(", ")));
    std::printf("Not reached: %s\n", qPrintable(missed.join(", ")));
}

bool run(const QCommandLineParser& arguments)
{
    const quint32 seed = wholeNumber(arguments.positionalArguments().first());
    const int steps = wholeNumber(arguments.positionalArguments().last());
    // Without the option the deadline is -1, which never expires. It is looked at between steps
    // only, so a step that has begun is finished.
    const QDeadlineTimer deadline(arguments.isSet("seconds") ? wholeNumber(arguments.value("seconds")) * 1000LL : -1);

    QElapsedTimer stopwatch;
    stopwatch.start();
    Journal journal(arguments.isSet("echo"));
    Monkey monkey(seed, journal);
    monkey.paintsEveryStep = arguments.isSet("paint");
    bool passed = true;
    try {
        while (journal.steps() < steps && !deadline.hasExpired())
            monkey.step();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "FAILED: %s\n", error.what());
        journal.printLastLines();
        passed = false;
    }
    printScreens(monkey.screens());
    std::printf("Seed %u, on %s: %d steps in %lld s, digest %s\n", seed, qPrintable(Monkey::setting(seed)),
                journal.steps(), stopwatch.elapsed() / 1000, qPrintable(journal.digest()));
    return passed;
}

} // namespace
} // namespace lumo::monkey

int main(int argc, char** argv)
try {
    using namespace lumo::monkey;
    // Gives hash containers the same order in every run, which the same digest for the same seed
    // may depend on. It comes before anything could fill one.
    QHashSeed::setDeterministicGlobalSeed();
    // Line buffering gets each finished line out even into a pipe, where a crash would otherwise
    // swallow it.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const lumo::Headless application(argc, argv);

    QCommandLineParser arguments;
    arguments.setApplicationDescription("Uses the app at random, against a stand-in box that keeps failing, and ends "
                                        "with 1 when the app does something that it must never do.");
    arguments.addHelpOption();
    arguments.addPositionalArgument("SEED", "The same seed gives the same run. Its last digit chooses the device.");
    arguments.addPositionalArgument("STEPS", "How many gestures, words, pauses and mishaps.");
    arguments.addOptions({{"seconds", "Stops after this much real time at the latest.", "limit"},
                          {"paint", "Checks the picture at every step."},
                          {"echo", "Prints every step."}});
    arguments.process(QCoreApplication::arguments());
    // showHelp() ends the process, so run() can count on exactly two arguments.
    if (arguments.positionalArguments().size() != 2)
        arguments.showHelp(2);
    return run(arguments) ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
}
