/*
 * Finds the app's folder, making it when needed, and replaces files in one step. New bytes go to a
 * temporary file that takes the old one's place only at `commit`, so an earlier failure leaves the
 * old file untouched.
 */
#include "platform/Storage.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace lumo {

QString Storage::directory()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/lumo5";
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

QString Storage::path(const QString& fileName)
{
    return directory() + u'/' + fileName;
}

bool Storage::writeAtomically(const QString& path, const QByteArray& bytes, Access access)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set before the first byte is written, so the contents are not readable by others meanwhile.
    if (access == Access::OwnerOnly)
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // Flushed here because `commit` overlooks a disk that fills up with the last buffered bytes.
    return file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

} // namespace lumo
