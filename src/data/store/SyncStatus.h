#pragma once

#include "platform/CallbackSlot.h"

#include <QString>

namespace lumo {

/// What a synchronisation reports. Every run ends with exactly one of the last four.
enum class SyncStatus {
    Connecting = 1,
    TransferBegins = 3,
    Transfer = 4, ///< The detail is the amount received: "12kB".
    Updating = 8, ///< Before each statement and before the commit; the detail is the share done: "40%".
    Committing = 9,
    Done = 10,
    Failed = 11, ///< The detail is "IO", "security", "DB", or "XML" for an answer that is no export.
    UserError = 12,
    PasswordError = 13,
};

inline bool isFinal(SyncStatus status)
{
    return status >= SyncStatus::Done;
}

/// The report as the user reads it, in the current language.
QString statusText(SyncStatus status, const QString& detail);

using SyncStatusSlot = CallbackSlot<SyncStatus, const QString&>;

} // namespace lumo
