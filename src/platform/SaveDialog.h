#pragma once

#include <QByteArray>
#include <QString>

/// The system's dialog for saving a file.
namespace lumo::SaveDialog {

/// Opens the dialog and returns at once; the bytes are written when the user confirms. When they cannot be, the user is
/// asked for another place. A dialog that is still open gives way to the new one.
void offer(const QString& fileName, const QByteArray& bytes);

/// Closes the dialog as if the user had cancelled it.
void dismiss();

} // namespace lumo::SaveDialog
