#include "bench/Bench.h"
#include "support/AppDriver.h"

#include <QCoreApplication>
#include <QProcess>

namespace lumo {
namespace {

/// From the start of one of the two programs under start/ until it says that its frame is out.
double timeToFrame(const QString& program)
{
    QProcess process;
    const double elapsed = Bench::time([&] {
        process.start(QCoreApplication::applicationDirPath() + '/' + program, {});
        if (!process.waitForReadyRead())
            throw DriverError(program + " shows no frame: " + process.errorString());
    });
    process.waitForFinished();
    return elapsed;
}

const Bench::Case start("start", [] {
    // The programs inherit its storage directory.
    const AppDriver provisioned({.homePage = "Living room"});

    // Where there is an X display the windows are real ones. Without, neither pays for a window system.
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    // Taking turns spreads the machine's other work over both.
    std::vector<double> empty, app;
    for (int run = 0; run < 15; ++run) {
        empty.push_back(timeToFrame("lumo5-bench-empty"));
        app.push_back(timeToFrame("lumo5-bench-app"));
    }
    const double emptyMs = Bench::percentile(empty, 50);
    const double appMs = Bench::percentile(app, 50);
    Bench::report("start.empty_window_ms", emptyMs);
    Bench::report("start.ms", appMs);
    Bench::report("start.vs_empty_window", appMs / emptyMs);
});

} // namespace
} // namespace lumo
