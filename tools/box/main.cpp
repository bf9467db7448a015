/*
 * Runs the box with the demo house as a console program. It reads the ports from the command line,
 * starts the box, prints the ports in use and then stays in the event loop. Exceptions thrown on
 * the way, such as for a bad port, end up in the handler of main(), which prints them and returns
 * 1.
 */
#include "box/Box.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

using namespace lumo;
using namespace lumo::box;

namespace {

constexpr qint64 forgetEveryMs = 60'000;

quint16 portOf(const QCommandLineParser& parser, const QString& option)
{
    bool valid = false;
    // toUShort() also fails above 65535, so 70000 is refused rather than wrapped.
    const quint16 port = parser.value(option).toUShort(&valid);
    if (!valid)
        throw std::runtime_error(QString("--%1 needs a port from 0 to 65535").arg(option).toStdString());
    return port;
}

} // namespace

int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    // Made before the parser, whose description quotes its user and password; later it is moved
    // into the box.
    Project house = demoHouse();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QString("A stand-in box with the demo house, on %1. Synchronise with user \"%2\" and password \"%3\".")
            .arg(Box::host, house.user, house.password));
    parser.addHelpOption();
    parser.addOptions({{"http", "Port of the web services; 0 picks a free one.", "PORT", "0"},
                       {"line", "Port of the line protocol; 0 picks a free one.", "PORT", "0"},
                       {"trace", "Print every line that a panel sends."}});
    parser.process(application);
    if (!parser.positionalArguments().isEmpty())
        parser.showHelp(1);

    Box box(std::move(house), {portOf(parser, "http"), portOf(parser, "line")});
    box.setLively(true);
    if (parser.isSet("trace"))
        box.line().onLine = [](const QString& line) { std::cout << line.toStdString() << std::endl; };
    // Nobody reads the record here, and it would grow for as long as the box runs.
    Timer forget(forgetEveryMs, [&] { box.clearRecord(); });
    forget.start();

    // endl flushes, so a program reading through a pipe gets the ports at once.
    std::cout << "http " << box.httpPort() << "\nline " << box.linePort() << std::endl;
    return application.exec();
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
