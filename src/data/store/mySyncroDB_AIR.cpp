/*
 * Runs a synchronisation in stages: a download, a parse in a background job, and a replay into the
 * project database. Each stage begins in the callback of the one before, and all report through
 * `affStatus`. An answer that refuses access ends the run before any replay starts.
 */
#include "data/store/mySyncroDB_AIR.h"

#include "data/store/DatabaseTrace.h"
#include "data/store/SQLite_lumovex.h"
#include "platform/Numbers.h"

namespace lumo {

mySyncroDB_AIR::mySyncroDB_AIR()
{
    loader_.silenceLimitMs = 30'000;
    loader_.sizeLimit = 128 * 1024 * 1024;
    loader_.onOpen = [this] { affStatus(SyncStatus::TransferBegins, {}); };
    loader_.onProgress = [this](qint64 received, qint64) {
        // 12,345 bytes show as "12kB", for a kB is 1000 bytes here.
        affStatus(SyncStatus::Transfer, numberText(roundHalfUp(static_cast<double>(received) / 1000)) + "kB");
    };
    loader_.onError = [this](const HttpError& error) {
        traceDatabase("Synchronisation: " + error.text);
        affStatus(SyncStatus::Failed, error.kind == HttpError::Security ? "security" : "IO");
    };
    loader_.onComplete = [this](const QByteArray& bytes) {
        // The job holds its own `bytes`, as it may outlast this callback.
        parsing_.start([bytes] { return ProjectExport::parse(bytes); },
                       std::bind_front(&mySyncroDB_AIR::answered, this));
    };
}

void mySyncroDB_AIR::startSyncro()
{
    // An earlier parse could otherwise still reach `answered` and start a replay of the old
    // answer.
    parsing_.cancel();
    replay_.reset();
    const QString url = Globals.setURL(Globals.URL_syncro);
    traceDatabase(QString("Synchronisation from %1 as \"%2\"").arg(Trace::address(url), user));
    affStatus(SyncStatus::Connecting, {});
    loader_.get(url, {{"user", user}, {"pwd", pwd}});
}

void mySyncroDB_AIR::answered(std::optional<ProjectExport> answer)
{
    // Any well-formed page of any web server would otherwise pass for an empty export.
    if (!answer || (!answer->access && answer->statements.isEmpty()))
        return affStatus(SyncStatus::Failed, "XML");

    // An export without a verdict has statements at this point and counts as permitted.
    const QString access = answer->access.value_or("OK");
    if (answer->access)
        traceDatabase("Synchronisation: access " + access.left(40));
    if (access == u"OK" || access == u"NO_RESTRICTION")
        replay_ = Globals.myDB->syncro(std::move(*answer), [this](auto... report) { affStatus(report...); });
    else if (access == u"USER_ERROR")
        affStatus(SyncStatus::UserError, {});
    else if (access == u"PWD_ERROR")
        affStatus(SyncStatus::PasswordError, {});
    else
        affStatus(SyncStatus::Failed, "XML");
}

} // namespace lumo
