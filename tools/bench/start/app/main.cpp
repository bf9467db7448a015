// For `lumo5-bench start`: starts as the app does, and says when the first frame of the home page is out.

#include "platform/Loopback.h"
#include "shell/root/myAppRoot.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace lumo;
    const QApplication application(argc, argv);
    Loopback::setEnforced(true);
    Screen screen({1280, 800});
    screen.root().add<myAppRoot>(screen, Globals_Platform());
    screen.show();

    // The end of the flip to the home page is what arms the idle return; the frame after it shows the page.
    while (!Globals.detect_SleepMode)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 before = screen.statistics().frames;
    while (screen.statistics().frames == before)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::puts("shown");
    std::fflush(stdout);
}
