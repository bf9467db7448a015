/*
 * Sizes the window from the chosen display profile, puts the app root on the screen and runs the
 * event loop; a standard exception that reaches main gives exit code 1.
 */
#include "shell/root/DisplayProfiles.h"
#include "shell/root/myAppRoot.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
try {
    using namespace lumo;
    const QApplication application(argc, argv);
    QApplication::setDesktopFileName("lumo5");
    const Globals_Platform profile;
    Screen screen(ProfileTraits::of(profile.displayType).windowSize());
    screen.root().add<myAppRoot>(screen, profile);
    screen.show();
    return QApplication::exec();
} catch (const std::exception& error) {
    std::fprintf(stderr, "lumo5: %s\n", error.what());
    return 1;
}
