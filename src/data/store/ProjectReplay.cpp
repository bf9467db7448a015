/*
 * Replays an export's statements as a chain of background steps: begin, as many slices as it
 * takes, commit. `run` hands one step to the job, and its completion reports progress and chooses
 * the next, so steps never overlap. A failed step ends the chain and drops the connection, which
 * undoes the transaction. The receiver may destroy the replay during any call, so members are
 * touched afterwards only if `lifetime_` still lives.
 */
#include "data/store/ProjectReplay.h"

#include "data/store/DatabaseTrace.h"
#include "data/store/Sql.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"

#include <QFile>

#include <mutex>

namespace lumo {
namespace {

constexpr double sliceMs = 20;

bool isDamaged(const QString& path)
{
    try {
        SqlDatabase database(path, SqlDatabase::Read);
        SqlStatement check = database.query("PRAGMA quick_check(1)");
        // Only a finding with this prefix counts as damage; any other answer, "ok" among them,
        // keeps the file.
        return check.next() && check.text(0).startsWith("*** in database");
    } catch (const SqlError& error) {
        return error.damaged();
    }
}

} // namespace

/// The side of the replay that works on the file. The main thread looks at it only between two steps.
class ProjectReplay::Transaction {
public:
    Transaction(QString path, QByteArray statements) : path_(std::move(path)), statements_(std::move(statements)) {}

    /// Answers what went wrong, if anything; the transaction is then rolled back and the file closed.
    std::optional<QString> perform(void (Transaction::*step)())
    {
        const std::scoped_lock lock(busy_);
        try {
            // Tested under the lock, so a step that starts after `abandon` does nothing and cannot
            // open the file again.
            if (!abandoned_)
                (this->*step)();
        } catch (const SqlError& error) {
            database_.reset();
            return error.traceText();
        }
        return std::nullopt;
    }

    /// Returns when the file is free again.
    void abandon()
    {
        // Set before waiting for the lock: the flag interrupts a running statement, and the wait
        // would otherwise last until the slice ends.
        abandoned_ = true;
        const std::scoped_lock lock(busy_);
        database_.reset();
    }

    void begin()
    {
        // A damaged file holds no project to keep, and would make every synchronisation fail.
        if (isDamaged(path_))
            QFile::remove(path_);
        database_.emplace(path_, SqlDatabase::Create);
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
        database_->interruptOn(abandoned_);
        // A gigabyte at the usual page size: a runaway export must not fill the disk.
        database_->execute("PRAGMA max_page_count = 262144; BEGIN IMMEDIATE");
        database_->setConfined(true);
        // Goes from -1 to 0, which lets `reportProgress` announce 0% before the first statement
        // has run.
        completed_ = 0;
    }

    void runSlice()
    {
        // The clock is read only between statements, so one long statement can overrun the slice.
        for (const double end = Clock::stopwatch() + sliceMs; !exhausted() && Clock::stopwatch() < end; ++completed_) {
            const char* statement = statements_.constData() + position_;
            database_->execute(statement);
            // The extra 1 skips the zero byte: after "DROP x" the position moves by 7. The last
            // zero brings it exactly to the end.
            position_ += qstrlen(statement) + 1;
        }
    }

    void commit()
    {
        database_->setConfined(false);
        database_->execute("COMMIT");
        database_.reset();
    }

    /// Negative until the transaction has begun.
    qsizetype completed() const { return completed_; }
    bool exhausted() const { return position_ == statements_.size(); }

private:
    QString path_;
    QByteArray statements_;
    std::mutex busy_;
    std::atomic<bool> abandoned_ = false;
    std::optional<SqlDatabase> database_;
    qsizetype position_ = 0;
    qsizetype completed_ = -1;
};

ProjectReplay::ProjectReplay(const QString& path, ProjectExport answer, SyncStatusSlot receiver)
    : transaction_(std::make_shared<Transaction>(path, std::move(answer.statements))), receiver_(std::move(receiver)),
      total_(answer.nbr_requete)
{
    run(&Transaction::begin, &ProjectReplay::proceed);
}

ProjectReplay::~ProjectReplay()
{
    transaction_->abandon();
}

void ProjectReplay::run(void (Transaction::*step)(), void (ProjectReplay::*next)())
{
    // The captured pointer keeps the transaction alive for a step that outlasts the replay.
    const auto work = [transaction = transaction_, step] { return transaction->perform(step); };
    job_.start(work, [this, next](const std::optional<QString>& failure) {
        // Comes before the failure test, so statements that ran ahead of the failing one are still
        // reported.
        if (!reportProgress())
            return;
        if (!failure)
            return (this->*next)();
        traceDatabase("Synchronisation: " + *failure);
        receiver_(SyncStatus::Failed, "DB");
    });
}

bool ProjectReplay::reportProgress()
{
    const std::weak_ptr alive = lifetime_;
    double share = NaN;
    QString text;
    // One call per finished statement: with a total of 200, number 3 is 1.5 and shows as "2%". The
    // lifetime test must stand first, since the other operands are members.
    while (!alive.expired() && reported_ <= transaction_->completed()) {
        const double now = total_ > 0 ? roundHalfUp(100.0 * static_cast<double>(reported_) / total_) : 100;
        if (std::exchange(share, now) != now)
            text = numberText(share) + u'%';
        // Counted before the call, after which the member may be gone.
        ++reported_;
        receiver_(SyncStatus::Updating, text);
    }
    return !alive.expired();
}

void ProjectReplay::proceed()
{
    if (!transaction_->exhausted())
        return run(&Transaction::runSlice, &ProjectReplay::proceed);
    const std::weak_ptr alive = lifetime_;
    receiver_(SyncStatus::Committing, {});
    if (!alive.expired())
        run(&Transaction::commit, &ProjectReplay::succeed);
}

void ProjectReplay::succeed()
{
    receiver_(SyncStatus::Done, {});
}

} // namespace lumo
