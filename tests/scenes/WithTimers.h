#pragma once

#include "box/demo/Timers.h"
#include "controls/WithPanel.h"
#include "scenes/panel/myBtnCommand.h"

namespace lumo {

/// A screen, and a stand-in box that keeps timers.
class WithTimers : public WithPanel {
protected:
    using Service = box::TimerService;

    /// The ways in which a save can go wrong and still be answered.
    static std::vector<box::Reply> badAnswers()
    {
        return {box::Reply::error(500),
                {""},
                {"OK"},
                box::Reply::xml("<xml><object attr="),
                box::Reply::xml("<xml/>"),
                box::Reply::xml("<html><body>Fatal error</body></html>")};
    }

    void tap(const char* path) { driver.tap(driver.find(path)); }
    bool offers(const QString& caption) { return driver.shows(caption); }
    myBtnCommand& saveButton() { return Driver::around<myBtnCommand>(driver.text("Save")); }
    QByteArray lastBody(const char* path) const { return box.requests(path).back().body; }

    void answerHeldRequests()
    {
        box.http().clearFaults();
        box.http().releaseHeld();
        driver.settle();
    }

    Service& service = box.service<Service>();
};

} // namespace lumo
