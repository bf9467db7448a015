#pragma once

#include "data/store/ProjectExport.h"
#include "data/store/SyncStatus.h"
#include "platform/BackgroundJob.h"

namespace lumo {

/// Runs the statements of an export on a project database, in one transaction. The work is done in short slices off the
/// main thread, so neither a heavy statement nor a slow disk holds up the screen.
/// Destroying the replay, which the receiver may do, rolls back what is not yet committed.
class ProjectReplay {
public:
    ProjectReplay(const QString& path, ProjectExport answer, SyncStatusSlot receiver);
    ~ProjectReplay();

private:
    class Transaction;

    /// Does one step off the main thread, then reports the statements that it ran and goes on with `next`.
    void run(void (Transaction::*step)(), void (ProjectReplay::*next)());
    /// False when the receiver has destroyed the replay.
    bool reportProgress();
    void proceed();
    void succeed();

    std::shared_ptr<Transaction> transaction_;
    SyncStatusSlot receiver_;
    double total_;
    qsizetype reported_ = 0;
    std::shared_ptr<void> lifetime_ = std::make_shared<char>();
    BackgroundJob job_;
};

} // namespace lumo
