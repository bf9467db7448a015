#pragma once

#include <QByteArray>
#include <QString>

/// The app's private files.
namespace lumo::Storage {

/// The storage directory, which is made when it is missing and is open to its owner only. The app and its tools share
/// it.
QString directory();
/// The path of a file in that directory.
QString path(const QString& fileName);

enum class Access { OwnerOnly, Usual };

/// Replaces a file by the bytes, on the disk, or else leaves it as it was and answers false.
[[nodiscard]] bool writeAtomically(const QString& path, const QByteArray& bytes, Access access = Access::OwnerOnly);

} // namespace lumo::Storage
