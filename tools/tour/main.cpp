/*
 * Turns the command line into one Tour and hands it to the chosen legs, which take their launch
 * options from Tour::app and write their pictures through Tour::save. Legs add themselves to a
 * shared map when they are constructed, so those defined at namespace scope are known before main
 * reads it. An exception from a leg is reported and counted, and the walk goes on. One from the
 * arguments or the folder ends the run with status 2.
 */
#include "support/Headless.h"
#include "support/Sandbox.h"
#include "tour/Tour.h"

#include <QCommandLineParser>

#include <cstdio>

namespace lumo {
namespace {

// A local static is built on first use, so a Leg in another file can register during static
// initialisation, whichever file comes first. The map sorts by name, which fixes the order of the
// walk.
auto& legs()
{
    static std::map<QString, std::function<void(const Tour&)>> all;
    return all;
}

/// In the order of their enums.
const QStringList profiles{"Tablet", "FixedTablet", "Phone",   "ScaledPhone", "Web",
                           "WebHD",  "WebPhone",    "Desktop", "DesktopHD",   "DesktopPhone"};
// Position matters here too: "Wirk" is at index 2, so choose() turns it into the Edition with
// value 2.
const QStringList editions{"Lumo5", "Solvaren", "Wirk"};

// The match is exact and case-sensitive, and the index found becomes the enum value.
template <class Enum>
Enum choose(const QStringList& names, const QString& name)
{
    const qsizetype index = names.indexOf(name, 0);
    if (index < 0)
        throw DriverError(QString("\"%1\" is not one of %2").arg(name, names.join(", ")));
    return static_cast<Enum>(index);
}

// Needs a positional argument to be there, which main checks first.
Tour planTour(const QCommandLineParser& arguments)
{
    Tour tour;
    tour.folder = QDir(arguments.positionalArguments().first());
    tour.profile.Publication = Publication::Standalone;
    tour.profile.displayType = choose<DisplayProfile>(profiles, arguments.value("profile"));
    tour.profile.Edition = choose<Edition>(editions, arguments.value("edition"));
    tour.lang = arguments.value("lang");
    // "1024x768" splits in two and sets the size. With no size given there is one empty part, so
    // Tablet keeps the 1280x800 default and other profiles get their usual screen.
    if (const QStringList size = arguments.value("size").split(u'x'); size.size() == 2)
        tour.screenSize = {size[0].toInt(), size[1].toInt()};
    else if (tour.profile.displayType != DisplayProfile::Tablet)
        tour.screenSize = AppDriver::usualScreen(tour.profile.displayType);
    if (!tour.folder.mkpath("."))
        throw DriverError("Cannot make " + tour.folder.path());
    return tour;
}

int walk(const Tour& tour, const QStringList& wanted)
{
    int failures = 0;
    for (const auto& [name, leg] : legs()) {
        try {
            if (wanted.isEmpty() || wanted.contains(name))
                leg(tour);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), error.what());
            ++failures;
        }
    }
    return failures;
}

} // namespace

Tour::Leg::Leg(const char* name, std::function<void(const Tour&)> walk)
{
    // Names must be unique, as emplace keeps the first leg under a name and drops a later one.
    legs().emplace(name, std::move(walk));
}

AppOptions Tour::app(const QString& homePage) const
{
    return {.profile = profile.displayType,
            .edition = profile.Edition,
            .lang = lang,
            .screenSize = screenSize,
            .homePage = homePage};
}

void Tour::save(const QString& name, const QImage& picture) const
{
    const QString path = folder.filePath(name + ".png");
    if (!picture.save(path))
        throw DriverError("Cannot write " + path);
    std::puts(qPrintable(path));
}

} // namespace lumo

int main(int argc, char** argv)
try {
    using namespace lumo;
    const Headless application(argc, argv);

    QStringList legNames;
    for (const auto& leg : legs())
        legNames << leg.first;

    QCommandLineParser arguments;
    arguments.setApplicationDescription("Writes one picture for each screen of the app.");
    arguments.addHelpOption();
    arguments.addPositionalArgument("DIR", "Where the pictures go.");
    arguments.addOptions({{"profile", profiles.join(", "), "name", "Tablet"},
                          {"edition", editions.join(", "), "name", "Lumo5"},
                          {"lang", "en, fr, de", "code", "en"},
                          {"size", "The screen in pixels, as 1024x768.", "size"},
                          {"only", "Only this leg: " + legNames.join(", "), "leg"}});
    arguments.process(QCoreApplication::arguments());
    if (arguments.positionalArguments().size() != 1)
        arguments.showHelp(2);
    // Called only for its exception: a misspelt leg stops the run before the folder is made,
    // instead of matching nothing and ending with status 0.
    for (const QString& leg : arguments.values("only"))
        choose<int>(legNames, leg);

    // The count is reduced to 0 or 1 because a raw count could clash with status 2 or wrap to 0 at
    // 256.
    return walk(planTour(arguments), arguments.values("only")) == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
}
