// The app that PowerCutTest kills. On the storage that its environment names, it opens the settings and enters a
// project name; then it writes a line, presses a zone, and waits for its end.

#include "platform/TextInput.h"
#include "shell/root/myAppRoot.h"
#include "support/Driver.h"
#include "support/Headless.h"

#include <QWidget>

#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace lumo;
    const QByteArray storage = qgetenv("XDG_DATA_HOME");
    const Headless application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: lumo5-victim NAME ZONE\n", stderr);
        return 2;
    }

    Driver app;
    qputenv("XDG_DATA_HOME", storage);
    const myAppRoot& root = app.screen().root().add<myAppRoot>(app.screen(), Globals_Platform());
    app.settle();
    app.screen().widget().setUpdatesEnabled(false);
    app.advanceUntil([&] { return Globals._stage && !root.flipping(); });
    app.tap(app.find("btnLogo"));
    app.press(app.find("mcZn_prj_Name"));
    app.screen().focus()->setText(argv[1]);
    app.release();

    const QPointF zone = Driver::centreOf(app.find(argv[2]));
    std::puts("now");
    std::fflush(stdout);
    app.press(zone);
    pause();
}
