/*
 * Turns a synchronisation report into text in the user's language; the address of the box comes
 * from `Globals`, not from the detail.
 */
#include "data/store/SyncStatus.h"

#include "shell/services/Globals.h"
#include "shell/services/Txt.h"

namespace lumo {

QString statusText(SyncStatus status, const QString& detail)
{
    switch (status) {
    case SyncStatus::Connecting:
        return Txt.p_con_1 + Globals.box_IP;
    case SyncStatus::TransferBegins:
        return Txt.p_con_3;
    case SyncStatus::Transfer:
        return Txt.p_con_4 + detail;
    case SyncStatus::Updating:
        return Txt.p_con_7 + detail;
    case SyncStatus::Committing:
        return Txt.p_con_8;
    case SyncStatus::Done:
        return Txt.p_con_9;
    case SyncStatus::Failed:
        // The detail "IO" ends the text with "(IO)".
        return Txt.p_con_10 + u'(' + detail + u')';
    case SyncStatus::UserError:
        return Txt.p_con_11;
    case SyncStatus::PasswordError:
        return Txt.p_con_12;
    }
    // Reached only by a value outside the enumeration.
    return {};
}

} // namespace lumo
