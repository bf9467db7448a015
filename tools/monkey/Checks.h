#pragma once

#include "support/AppDriver.h"

/// What has to hold whatever the monkey does. Each check throws a `DriverError` that says what is wrong.
namespace lumo::monkey {

bool lineIsUp();

/// Lets time pass until neither a synchronisation, a load nor a flip keeps the finger out.
void awaitOpenScreen(AppDriver& app);
/// The box has to be healthy, and the app in the foreground with a project loaded.
void awaitLine(AppDriver& app);
/// The line has to be up and the controls at rest.
void checkAgainstBox(AppDriver& app);
void checkPicture(AppDriver& app);

/// Holds every command that reaches the box against what could have caused it.
class CommandWatch {
public:
    explicit CommandWatch(box::Box& box) : box_(box) {}

    /// A finger or a key has acted on the page.
    void given() { quietMs_ = 0; }
    /// Takes the box's record of the time that has just passed, and answers the commands in it. While the line is in
    /// trouble, what was given may still be waiting in the queue.
    QStringList review(qint64 passedMs, bool lineInTrouble);

private:
    /// The longest that the items of one write are spread over.
    static constexpr qint64 spreadMs = 2000;

    box::Box& box_;
    qint64 quietMs_ = spreadMs + 1;
    bool wasInTrouble_ = false;
};

} // namespace lumo::monkey
