/*
 * Escapes and unescapes text one UTF-16 unit at a time, so a character beyond U+FFFF becomes two
 * "%u" escapes and is joined again when both are read back.
 */
#include "platform/Escape.h"

#include <QUrl>

#include <algorithm>
#include <optional>

namespace lumo {
namespace {

std::optional<QChar> leadingCode(QStringView text, qsizetype digits)
{
    const auto isHexDigit = [](QChar c) { return QStringView(u"0123456789abcdefABCDEF").contains(c); };
    // The length is tested first, since `first` must not be asked for more than the text holds.
    if (text.size() < digits || !std::ranges::all_of(text.first(digits), isHexDigit))
        return std::nullopt;
    return QChar(text.first(digits).toUShort(nullptr, 16));
}

} // namespace

QString escape(QStringView text)
{
    QString result;
    for (const QChar c : text) {
        const int code = c.unicode();
        // The limit of 128 matters because `isLetterOrNumber` also accepts letters such as é,
        // which becomes "%E9".
        if (code < 128 && (c.isLetterOrNumber() || QStringView(u"*+-./_@").contains(c)))
            result += c;
        else
            result += QString::asprintf(code < 256 ? "%%%02X" : "%%u%04X", code);
    }
    return result;
}

QString unescape(QStringView text)
{
    QString result;
    while (!text.isEmpty()) {
        const bool wide = text.startsWith(u"%u");
        const qsizetype prefix = wide ? 2 : 1;
        const qsizetype digits = wide ? 4 : 2;
        // "%u00E9x" skips 2 + 4 characters and leaves "x"; in "%zz" only the percent sign is
        // copied and reading goes on at "zz".
        const auto code = text.front() == u'%' ? leadingCode(text.sliced(prefix), digits) : std::nullopt;
        result += code.value_or(text.front());
        text = text.sliced(code ? prefix + digits : 1);
    }
    return result;
}

QString percentEncode(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace lumo
