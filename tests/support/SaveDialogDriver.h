#pragma once

#include <QString>

/// Answers the real save-file dialog as a user would. All but `isOpen` throw when none is open.
namespace lumo::SaveDialogDriver {

bool isOpen();
QString offeredName();
/// Confirms the dialog with the offered name in that folder, and answers the file's path.
QString saveInto(const QString& folder);
void cancel();

} // namespace lumo::SaveDialogDriver
