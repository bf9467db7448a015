#pragma once

#include <QCryptographicHash>
#include <QString>

namespace lumo {

/// The digest of the text's UTF-8 bytes, in lower-case hexadecimal.
inline QString sha1(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

} // namespace lumo
