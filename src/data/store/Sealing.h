#pragma once

#include <QByteArray>

#include <optional>

namespace lumo {

/// Encrypts and authenticates the bytes, differently each time.
QByteArray seal(const QByteArray& plain, const QByteArray& key);
/// Nothing when the bytes were sealed with another key or have been altered.
std::optional<QByteArray> unseal(const QByteArray& sealed, const QByteArray& key);

} // namespace lumo
