#include "support/SaveDialogDriver.h"

#include "support/Sandbox.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

namespace lumo {
namespace {

QFileDialog* openDialog()
{
    return qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
}

QLineEdit& nameField()
{
    if (!openDialog())
        throw DriverError("No save-file dialog is open");
    return *openDialog()->findChild<QLineEdit*>("fileNameEdit");
}

} // namespace

bool SaveDialogDriver::isOpen()
{
    return openDialog() != nullptr;
}

QString SaveDialogDriver::offeredName()
{
    return nameField().text();
}

QString SaveDialogDriver::saveInto(const QString& folder)
{
    const QString path = QDir(folder).filePath(offeredName());
    // The dialog would ask whether to replace it, and wait for an answer that never comes.
    QFile::remove(path);
    nameField().setText(path);
    QTest::keyClick(&nameField(), Qt::Key_Return);
    return path;
}

void SaveDialogDriver::cancel()
{
    QTest::keyClick(&nameField(), Qt::Key_Escape);
}

} // namespace lumo
