#pragma once

#include <QString>

namespace lumo {

/// ECMAScript's `escape`: letters, digits and `*+-./_@` stay, all else becomes "%XX" or, from code 256 on, "%uXXXX".
QString escape(QStringView text);
/// The inverse of `escape`. A percent sign that begins no escape stays.
QString unescape(QStringView text);

/// For one part of an address: all but letters, digits and `-._~` becomes the "%XX" of its UTF-8 bytes.
QString percentEncode(const QString& text);

} // namespace lumo
