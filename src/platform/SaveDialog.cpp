/*
 * Asks the user where to save some bytes and writes them there once the choice is confirmed. One
 * dialog is held at a time, in a variable of this file, and opening another dismisses it first.
 * The bytes travel inside the handler of the `finished` signal, which writes them or, when that
 * fails, opens the dialog again at the chosen place.
 */
#include "platform/SaveDialog.h"

#include "platform/DeleteLater.h"
#include "platform/Storage.h"
#include "platform/Trace.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace lumo {
namespace {

LateDeleted<QFileDialog> dialog;

void open(const QString& path, const QByteArray& bytes)
{
    releaseWithApplication<SaveDialog::dismiss>();
    SaveDialog::dismiss();
    const QFileInfo file(path);
    dialog.reset(std::make_unique<QFileDialog>(nullptr, QString(), file.path()).release());
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setAttribute(Qt::WA_QuitOnClose, false);
    dialog->setDefaultSuffix(file.suffix());
    dialog->selectFile(file.fileName());

    const auto finished = [bytes](int result) {
        // Read before `dismiss`, which lets go of the dialog that knows the answer.
        const QString chosen = dialog->selectedFiles().value(0);
        SaveDialog::dismiss();
        if (result != QDialog::Accepted || Storage::writeAtomically(chosen, bytes, Storage::Access::Usual))
            return;
        Trace::line("Could not write " + chosen);
        open(chosen, bytes);
    };
    QObject::connect(dialog.get(), &QDialog::finished, dialog.get(), finished);
    dialog->show();
}

} // namespace

void SaveDialog::offer(const QString& fileName, const QByteArray& bytes)
{
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    open((documents.exists() ? documents : QDir::home()).filePath(fileName), bytes);
}

void SaveDialog::dismiss()
{
    if (!dialog)
        return;
    // Cut off first, so that hiding the dialog cannot set off the handler.
    QObject::disconnect(dialog.get(), &QDialog::finished, dialog.get(), nullptr);
    dialog->hide();
    dialog.reset();
}

} // namespace lumo
